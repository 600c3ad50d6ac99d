#pragma once

#include "platform/rx/Subscription.h"
#include "platform/rx/TimeBase.h"

#include <cstddef>
#include <functional>

namespace stopgo::platform {

// The engine's frame-driven observables: every-frame callbacks, one-shot timers and intervals. All of
// them run from Tick, once per frame in the Update phase (after routines), in subscription order.
// A subscription made during Tick is first called by the next Tick; one disposed during Tick is not
// called afterwards. A callback that throws is logged and its subscription ends; the others go on.
class FrameStreams {
public:
    // Calls fn once per frame until disposed.
    [[nodiscard]] static Subscription EveryUpdate(std::function<void()> fn);
    // Calls fn once, in the first Tick at which `seconds` have passed on the chosen clock since now.
    [[nodiscard]] static Subscription Timer(float seconds, std::function<void()> fn,
                                            TimeBase base = TimeBase::Scaled);
    // Calls fn every `seconds` on the chosen clock, at most once per frame; after a stall longer than
    // the period it fires once and goes on from there instead of catching up in a burst.
    [[nodiscard]] static Subscription Interval(float seconds, std::function<void()> fn,
                                               TimeBase base = TimeBase::Scaled);

    // Engine side: runs what is due this frame. Does not allocate unless subscriptions ended.
    static void Tick();
    // Subscriptions still waiting to be called (live every-frame streams, pending timers, intervals).
    static std::size_t ActiveCount();
};

} // namespace stopgo::platform
