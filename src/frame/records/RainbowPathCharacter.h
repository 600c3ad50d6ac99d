#pragma once

#include <string>

namespace stopgo::frame::Data::Progress {

// One figure of the current rainbow path run.
struct RainbowPathCharacter {
    std::string id;       // skin id
    int spawnPointId = 0; // index into the path scene's spawn points
    bool dead = false;
    bool isPlayer = false;

    bool operator==(const RainbowPathCharacter&) const = default;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("spawnPointId", spawnPointId);
        v("dead", dead);
        v("isPlayer", isPlayer);
    }
};

} // namespace stopgo::frame::Data::Progress
