#pragma once

#include "toolkit/signals/Signal.h"

namespace stopgo::gameplay {

// The finish sequence's class-level signals, fired by the game states: the fireworks at the finish
// line (Finish) and the attraction's effect with the suitcase (Attraction), whose end asks for the
// Complete state. The finish sequence listens to them.
class LevelManager {
public:
    static toolkit::SignalsFramework::Signal<> LaunchFireworkEffect;
    static toolkit::SignalsFramework::Signal<> LaunchCompleteEffect;
};

} // namespace stopgo::gameplay
