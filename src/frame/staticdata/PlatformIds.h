#pragma once

#include <string>

namespace stopgo::frame {

// An achievement's id on each games platform.
struct PlatformIds {
    std::string AndroidId;

    bool operator==(const PlatformIds&) const = default;

    template <class V> void Fields(V& v) { v("AndroidId", AndroidId); }
};

} // namespace stopgo::frame
