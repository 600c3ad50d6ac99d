#pragma once

#include "frame/staticdata/RainbowPathSettings.h"

#include <vector>

namespace stopgo::frame {

// The stage table, indexed by stages passed: row 0 sizes the search, rows 1 to 7 the stages, row 7
// the winners, so it holds rows 0 to 7.
struct RainbowPathPlayersSettings {
    std::vector<RainbowPathSettings> rainbowPathPlayersSettings;

    bool operator==(const RainbowPathPlayersSettings&) const = default;

    template <class V> void Fields(V& v) { v("rainbowPathPlayersSettings", rainbowPathPlayersSettings); }
};

} // namespace stopgo::frame
