#pragma once

#include <string>

namespace stopgo::frame {

struct PlayerStaticData {
    std::string PlayerPrefab; // the player's template id

    bool operator==(const PlayerStaticData&) const = default;

    template <class V> void Fields(V& v) { v("_playerPrefab", PlayerPrefab); }
};

} // namespace stopgo::frame
