#pragma once

#include "toolkit/signals/Signal.h"

namespace stopgo::gameplay {

// The god-mode state the run reads: whether god mode runs (presses run at its speed, touched
// obstacles are destroyed) and its start and end. God mode writes it; class-level, false at start.
class GodModeGate {
public:
    static bool Active();
    // Sets the flag and, when it changed, raises StateChange with it.
    static void SetActive(bool active);
    static toolkit::SignalsFramework::Signal<bool> StateChange;
};

} // namespace stopgo::gameplay
