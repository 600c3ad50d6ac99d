#pragma once

#include <string>
#include <string_view>

namespace stopgo::platform {

// A user id as it may appear in logs and developer files: a short hash, so two lines about the same
// player can be matched without the id itself being written anywhere.
class IdMask {
public:
    // "<empty>" for an empty id, else "id#" and eight hexadecimal digits.
    static std::string Mask(std::string_view id);
};

} // namespace stopgo::platform
