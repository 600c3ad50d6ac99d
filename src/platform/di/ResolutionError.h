#pragma once

#include <stdexcept>

namespace stopgo::platform::di {

// Thrown when a type cannot be resolved: no registration, a dependency cycle, a disposed scope or a
// factory that returned nothing. The message names the type.
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace stopgo::platform::di
