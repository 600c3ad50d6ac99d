#pragma once

namespace stopgo::gameplay {

// One phase of the running level; entering it does the phase's work.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void Enter() = 0;
};

} // namespace stopgo::gameplay
