#pragma once

#include "types/LevelType.h"

namespace stopgo::frame {
struct LevelConfig;
}

namespace stopgo::gameplay {

// What the game states ask of the level that runs (GameManager answers).
class IRunningLevel {
public:
    virtual ~IRunningLevel() = default;

    virtual types::LevelType LevelType() const = 0;
    // The level table entry of the loaded level; null before the first load.
    virtual const frame::LevelConfig* CurrentLevelConfig() const = 0;
    // The countdown applies: switched on remotely and the level is a normal one.
    virtual bool HasLevelCountdownTimer() const = 0;
    // Seconds of the running level's countdown.
    virtual float GetLevelCountdownTimerDuration() const = 0;
    virtual bool IsCountdownTimerExpired() const = 0;
};

} // namespace stopgo::gameplay
