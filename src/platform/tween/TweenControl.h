#pragma once

#include "platform/tween/TweenSlot.h"

namespace stopgo::platform {

// Playback control of top-level records (internal to the tween library). Every entry point marks the
// record busy, so a callback may kill or restart it without freeing what is running.
class TweenControl {
public:
    // Moves to position; a finished tween is killed (OnKill). An exception out of a getter or setter
    // is logged and ends the tween silently.
    static void Advance(TweenSlot& root, double position);
    // Ends the tween: with complete, it first jumps to its end (an endless one to the end of the loop
    // it is in) and fires OnComplete; OnKill fires either way.
    static void Kill(TweenSlot& root, bool complete);
    // Ends the tween without any callback (its target was destroyed, or everything is reset).
    static void KillSilently(TweenSlot& root);
    // Back to the start values without callbacks; Restart plays on (OnStart fires again), Rewind pauses.
    static void Restart(TweenSlot& root, bool includeDelay);
    static void Rewind(TweenSlot& root);
    // True when the record has a target object and that object is destroyed.
    static bool TargetGone(const TweenSlot& slot);
};

} // namespace stopgo::platform
