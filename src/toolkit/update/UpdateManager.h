#pragma once

#include "toolkit/update/IFixedUpdatable.h"
#include "toolkit/update/ILateUpdatable.h"
#include "toolkit/update/IUpdatable.h"

namespace stopgo::platform {
class Engine;
}

namespace stopgo::toolkit {

// Per-frame dispatch for plain objects and components that have no per-frame hook of their own.
// Start/Stop calls, from anywhere (a callback included), are buffered and applied at the start of the
// phase's next tick, so the registry never changes while it is walked: an element added during a
// tick is first called in the next one, and one removed during a tick is still called in that tick.
// A callback that throws is logged ("[Update] Unhandled ex:: <message> Stack: <trace>") and its
// element dropped at the next tick; the others are still called. Elements are called in the order
// they were registered, kept across removals. Holds plain pointers and owns nothing, but an element
// leaves at once when it is freed (its interface's destructor), so nothing freed is ever called.
// Class-level; survives scene loads.
class UpdateManager {
public:
    // Hooks the three phases into the engine (replacing an earlier Init's hooks). Called once at
    // application load by the composition; no game code calls it.
    static void Init(platform::Engine& engine);

    // The last Start or Stop before a tick decides whether the element is registered after it.
    // Null elements are ignored.
    static void StartUpdate(IUpdatable* element);
    static void StopUpdate(IUpdatable* element);
    static void StartFixedUpdate(IFixedUpdatable* element);
    static void StopFixedUpdate(IFixedUpdatable* element);
    static void StartLateUpdate(ILateUpdatable* element);
    static void StopLateUpdate(ILateUpdatable* element);

    // From the interfaces' destructors: drops the element from the registry and the buffers at once.
    static void Forget(IUpdatable* element);
    static void Forget(IFixedUpdatable* element);
    static void Forget(ILateUpdatable* element);

    // Engine side: one tick of a phase. Does not allocate unless registrations changed.
    static void RunUpdate();      // with Time::DeltaTime()
    static void RunLateUpdate();  // with Time::DeltaTime()
    static void RunFixedUpdate(); // with Time::FixedDeltaTime()
};

} // namespace stopgo::toolkit
