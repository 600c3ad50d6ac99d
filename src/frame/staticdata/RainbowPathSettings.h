#pragma once

namespace stopgo::frame {

// One row of the rainbow path's stage table: the players left after this many stages.
struct RainbowPathSettings {
    int stageNumber = 0;     // authoring aid; not read
    int minPlayersCount = 0; // inclusive range
    int maxPlayersCount = 0;
    int modelsLeft = 0; // simulated figures left standing on the path

    bool operator==(const RainbowPathSettings&) const = default;

    template <class V> void Fields(V& v) {
        v("stageNumber", stageNumber);
        v("minPlayersCount", minPlayersCount);
        v("maxPlayersCount", maxPlayersCount);
        v("modelsLeft", modelsLeft);
    }
};

} // namespace stopgo::frame
