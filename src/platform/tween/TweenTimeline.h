#pragma once

#include "platform/tween/TweenSlot.h"

#include <functional>
#include <optional>

namespace stopgo::platform {

// How a tween record moves through time (internal to the tween library): delay, loops, easing, the
// values it writes, the timeline of a sequence and the callbacks on the way.
class TweenTimeline {
public:
    // delay + duration x loops; infinite for endless loops.
    static double Span(const TweenSlot& slot);
    // Loops as run: an endless tween without length plays once.
    static int Loops(const TweenSlot& slot);

    // Moves the record to position (clamped to [0, Span]) and applies its value; silent skips the
    // callbacks of it and its children. Stops early when a callback kills, restarts or rewinds it.
    static void Goto(TweenSlot& slot, double position, bool silent);

    // Reads the start from the target and resolves the end (relative ends added to the start).
    static void Resolve(TweenSlot& slot);
    // Starts from the end value (or `from`) and goes to the current value; applied at once.
    static void ApplyFrom(TweenSlot& slot, std::optional<glm::vec4> from);

    // Runs fn, logging what it throws; fn may replace or clear itself meanwhile.
    static void Call(std::function<void()>& fn, const char* what);
    // True when the record's root was killed or its epoch changed since `epoch`.
    static bool Interrupted(TweenSlot& slot, std::uint32_t epoch);
    // Clears the start flags of a record and its children, so a restart fires OnStart again.
    static void ResetStartFlags(TweenSlot& slot);
};

} // namespace stopgo::platform
