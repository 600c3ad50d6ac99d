/*
 * Moves, ends and resets top-level records, with Goto doing the actual stepping through SafeGoto.
 * Advance, Kill and Reset hold a busy scope throughout, because callbacks run inside them can call
 * back into this class. The killed flag is checked again after each audible jump, so OnKill
 * doesn't fire a second time.
 */
#include "platform/tween/TweenControl.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenTimeline.h"

#include <cmath>
#include <exception>
#include <string>

namespace stopgo::platform {

namespace {
// Runs Goto; a throwing getter or setter ends the tween rather than the frame.
bool SafeGoto(TweenSlot& root, double position, bool silent) {
    try {
        TweenTimeline::Goto(root, position, silent);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] update threw, tween ended: ") + e.what());
    } catch (...) {
        Log::Error("[Tween] update threw, tween ended");
    }
    // Callers hold a busy scope and must not go on with the record after false.
    TweenControl::KillSilently(root);
    return false;
}

void Reset(TweenSlot& root, bool includeDelay, bool play) {
    TweenBusyScope busy(root);
    ++root.epoch;
    // An untouched tween has no step to undo. On failure the record is already killed, so the
    // reset stops.
    if (root.touched && !SafeGoto(root, 0.0, true)) {
        return;
    }
    // Skipping a delay of 0.5 means starting at position 0.5, where Elapsed reads 0.
    root.position = includeDelay ? 0.0 : static_cast<double>(root.delay);
    root.seqTime = -1.0;
    TweenTimeline::ResetStartFlags(root);
    root.playing = play;
}
} // namespace

bool TweenControl::TargetGone(const TweenSlot& slot) {
    return slot.target.index != 0 && Object::Find(slot.target) == nullptr;
}

void TweenControl::Advance(TweenSlot& root, double position) {
    if (root.killed) {
        return;
    }
    TweenBusyScope busy(root);
    if (SafeGoto(root, position, false) && !root.killed && root.reachedEnd) {
        Kill(root, false);
    }
}

void TweenControl::Kill(TweenSlot& root, bool complete) {
    if (root.killed) {
        return;
    }
    TweenBusyScope busy(root);
    if (complete && !root.reachedEnd) {
        ++root.epoch;
        if (TweenTimeline::Loops(root) < 0) {
            // An endless tween completes at the end of the loop it is in.
            const double local = std::max(0.0, root.position - root.delay);
            // With 2 s loops and 5 s played, floor(2.5) + 1 = 3 loops, so the end lies at 6 s plus
            // the delay.
            root.loops = static_cast<int>(std::floor(local / root.duration)) + 1;
        }
        if (!SafeGoto(root, TweenTimeline::Span(root), false) || root.killed) {
            return;
        }
    }
    // Set before the callback, so a Kill from inside OnKill returns at once.
    root.killed = true;
    TweenTimeline::Call(root.onKill, "OnKill");
}

void TweenControl::KillSilently(TweenSlot& root) {
    root.killed = true;
    TweenPool::ReleaseIfIdle(root);
}

void TweenControl::Restart(TweenSlot& root, bool includeDelay) {
    Reset(root, includeDelay, true);
}

void TweenControl::Rewind(TweenSlot& root) {
    Reset(root, true, false);
}

} // namespace stopgo::platform
