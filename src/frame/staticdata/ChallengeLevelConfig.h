#pragma once

#include "frame/staticdata/LevelConfig.h"

#include <string>

namespace stopgo::frame {

// A challenge level's entry: the level entry plus its own level and block templates and physics.
struct ChallengeLevelConfig : LevelConfig {
    std::string ChallengeLevel; // challenge level template id
    std::string Block;          // block template id
    std::string LevelName;      // for analytics
    float HorizontalSpeed = 10.f;
    float Gravity = 0.2f;
    float Mass = 5.f;

    ChallengeLevelConfig() { Type = types::LevelType::Challenge; }

    bool operator==(const ChallengeLevelConfig&) const = default;

    template <class V> void Fields(V& v) {
        LevelConfig::Fields(v);
        v("ChallengeLevel", ChallengeLevel);
        v("Block", Block);
        v("LevelName", LevelName);
        v("HorizontalSpeed", HorizontalSpeed);
        v("Gravity", Gravity);
        v("Mass", Mass);
    }
};

} // namespace stopgo::frame
