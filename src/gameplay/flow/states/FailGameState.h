#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::gameplay {

class IRainbowPathLevelFlag;
class IRunningLevel;
class LevelPlayTimer;

// The attempt is given up (a restart, right before Start): the play time stops, the level's coins
// are gone, Hub.LevelFailed.
class FailGameState final : public IGameState {
public:
    // rainbowPath may be null (no event in the scene).
    FailGameState(LevelPlayTimer& playTimer, IRunningLevel& level, IRainbowPathLevelFlag* rainbowPath)
        : _playTimer(playTimer), _level(level), _rainbowPath(rainbowPath) {}
    void Enter() override;

private:
    LevelPlayTimer& _playTimer;
    IRunningLevel& _level;
    IRainbowPathLevelFlag* _rainbowPath;
};

} // namespace stopgo::gameplay
