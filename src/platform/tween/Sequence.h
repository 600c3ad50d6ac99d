#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace stopgo::platform {

// A tween made of a timeline of child tweens (sequences included) and callbacks. Build it right
// after Tweens::CreateSequence(), before its first Tick; a child moves into the sequence (its own
// playback, delay counted, is then driven by the sequence's time) and must not have started yet or be
// endless. A child captures its start value when the timeline first reaches it, so Append(a) then
// Append(b) starts b where a ended, and a restarting loop replays from those first values. Callbacks
// fire when the timeline crosses them, in either direction (a yoyo loop plays back through them).
// Sequences ease linearly unless SetEase says otherwise. Children end with their sequence, without
// their own OnKill; kill-by-target never reaches into a sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    Sequence& Append(Tween tween);            // at the end of the timeline
    Sequence& Join(Tween tween);              // with the tween appended or inserted last
    Sequence& Insert(float at, Tween tween);  // at a time (seconds from the sequence's start)
    Sequence& AppendInterval(float seconds);  // an empty wait at the end
    Sequence& PrependInterval(float seconds); // an empty wait before everything
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
};

} // namespace stopgo::platform
