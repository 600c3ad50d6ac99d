#pragma once

#include "platform/scene/Object.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace stopgo::platform {

// A small handle (id plus generation) to a tween or sequence owned by the TweenManager. It reads as
// inactive once the tween has completed or been killed, and every call on an inactive handle does
// nothing, so a stored handle never needs clearing. Created by the Tweens factories; a tween plays
// from the next TweenManager::Tick. Setters return the handle for chaining and belong right after
// creation: timing setters are ignored once the tween has been put into a sequence.
class Tween {
public:
    Tween() = default; // null: inactive
    explicit Tween(TweenId id) : _id(id) {}

    // ---- Settings
    Tween& SetEase(EaseType ease);
    Tween& SetDelay(float seconds);                                // before the first loop only
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1: endless
    Tween& SetUpdate(bool unscaledTime);      // true: counts unscaled time (runs at time scale 0)
    Tween& SetRelative(bool relative = true); // the end is an offset from the start value
    // Plays from the given end value to the current one; applied at once. Value and rotation tweens.
    Tween& From();
    // Plays from `value` (an offset from the current value when relative) to the end; applied at once.
    // A float sets every component the tween drives (a scale from 0).
    Tween& From(float value);
    Tween& From(glm::vec2 value);
    Tween& From(glm::vec3 value); // rotation tweens: Euler degrees
    Tween& From(glm::vec4 value);
    // Kill-by-target keys. With a target object the tween also ends silently once it is destroyed.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(ObjectId target);
    Tween& SetId(const void* id);

    // ---- Callbacks (each replaces the previous; an exception thrown is logged and play goes on)
    Tween& OnStart(std::function<void()> fn);        // on starting, after the delay
    Tween& OnUpdate(std::function<void()> fn);       // after every step that applied a value
    Tween& OnStepComplete(std::function<void()> fn); // at the end of every loop
    Tween& OnComplete(std::function<void()> fn);     // at the end of the last loop
    Tween& OnKill(std::function<void()> fn);         // when it ends: completed or killed

    // ---- Control (of top-level tweens; a tween inside a sequence is controlled through it)
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values without callbacks and playing on; OnStart fires again.
    void Restart(bool includeDelay = true);
    // Back to the start values without callbacks, paused.
    void Rewind();
    // Jumps to the end (an endless tween to the end of its current loop), fires OnComplete and ends.
    void Complete();
    // Ends the tween where it is (or at its end, with complete); OnKill fires.
    void Kill(bool complete = false);

    // ---- Queries
    bool IsActive() const;
    bool IsPlaying() const;
    float Elapsed() const;                           // seconds played since the delay, loops included
    float Duration(bool includeLoops = false) const; // one loop, or all of them (infinite if endless)
    int CompletedLoops() const;
    TweenId Id() const { return _id; }
    bool operator==(const Tween& other) const { return _id == other._id; }

protected:
    TweenId _id;
};

} // namespace stopgo::platform
