/*
 * Keeps one flag shared by the whole program and signals its changes; the flag is written before
 * the signal fires, so listeners calling Active() see the new value.
 */
#include "gameplay/player/GodModeGate.h"

#include "platform/core/StaticReset.h"

namespace stopgo::gameplay {

toolkit::SignalsFramework::Signal<bool> GodModeGate::StateChange;

namespace {
bool g_active = false;
[[maybe_unused]] platform::StaticResetHook reset{[] {
    g_active = false;
    GodModeGate::StateChange.Clear();
}};
} // namespace

bool GodModeGate::Active() {
    return g_active;
}

void GodModeGate::SetActive(bool active) {
    if (g_active == active) {
        return;
    }
    g_active = active;
    StateChange.Fire(active);
}

} // namespace stopgo::gameplay
