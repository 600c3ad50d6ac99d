#pragma once

#include "frame/staticdata/ScreenData.h"

#include <vector>

namespace stopgo::frame {

// The screen templates by type; the first row of a type wins.
struct ScreensSettings {
    std::vector<ScreenData> ScreensPrefabs;

    bool operator==(const ScreensSettings&) const = default;

    template <class V> void Fields(V& v) { v("_screensPrefabs", ScreensPrefabs); }
};

} // namespace stopgo::frame
