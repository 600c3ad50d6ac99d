/*
 * Implements the handle's calls by looking up the pool record for its id each time and doing
 * nothing when no active record is found. Three gates decide what may change: Settable refuses a
 * tween that has started, Timeable also refuses one inside a sequence, and Controllable refuses
 * children but accepts running tweens. Settings and callbacks are written straight into the
 * record, whereas restarting, rewinding and killing go on to TweenControl. The queries read the
 * same record and allow for its delay.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace stopgo::platform {

namespace {
// The record a setter may change: active and not yet started.
TweenSlot* Settable(TweenId id, const char* what) {
    TweenSlot* slot = TweenPool::FindActive(id);
    // The root is checked too: a child whose turn hasn't come may be untouched while its sequence
    // is already running.
    if (slot && (slot->touched || TweenPool::Root(*slot).touched)) {
        Log::Warning(std::string("[Tween] ") + what + " ignored: the tween has already started");
        return nullptr;
    }
    return slot;
}

// As Settable, for settings that change the length, which a sequence has already counted.
TweenSlot* Timeable(TweenId id, const char* what) {
    TweenSlot* slot = Settable(id, what);
    if (slot && slot->parent != 0) {
        Log::Warning(std::string("[Tween] ") + what + " ignored: the tween is inside a sequence");
        return nullptr;
    }
    return slot;
}

// The record a control call acts on: an active top-level tween.
TweenSlot* Controllable(TweenId id) {
    TweenSlot* slot = TweenPool::FindActive(id);
    if (slot && slot->parent != 0) {
        Log::Warning("[Tween] a tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return slot;
}

void SetCallback(TweenId id, std::function<void()> TweenSlot::*member, std::function<void()> fn) {
    if (TweenSlot* slot = TweenPool::FindActive(id)) {
        // No started check here, so callbacks can be set or replaced during play, and on tweens
        // inside a sequence.
        slot->*member = std::move(fn);
    }
}

void From(TweenId id, std::optional<glm::vec4> value) {
    TweenSlot* slot = Settable(id, "From");
    if (!slot) {
        return;
    }
    // The root is marked busy, not just this record, because a child is played through its
    // sequence. The scope covers the whole ApplyFrom call, which may throw.
    TweenBusyScope busy(TweenPool::Root(*slot));
    try {
        TweenTimeline::ApplyFrom(*slot, value);
    } catch (const std::exception& e) {
        // Unlike a throw during playback, which ends the tween in TweenControl, this is only
        // logged and the handler doesn't kill the tween.
        Log::Error(std::string("[Tween] From threw: ") + e.what());
    } catch (...) {
        Log::Error("[Tween] From threw");
    }
}
} // namespace

Tween& Tween::SetEase(EaseType ease) {
    if (TweenSlot* slot = Settable(_id, "SetEase")) {
        slot->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenSlot* slot = Timeable(_id, "SetDelay")) {
        slot->delay = std::max(0.f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenSlot* slot = Timeable(_id, "SetLoops")) {
        // Any negative count becomes -1 (endless) and 0 becomes 1, so a tween plays at least once.
        slot->loops = loops < 0 ? -1 : std::max(1, loops);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenSlot* slot = TweenPool::FindActive(_id)) {
        // May be switched while playing. Tick reads this flag from top-level records only, so on a
        // child it doesn't choose the clock; the sequence's own flag does.
        slot->unscaled = unscaledTime;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenSlot* slot = Settable(_id, "SetRelative")) {
        // From works out its values using the relative setting, so changing it afterwards would
        // leave them computed under the old meaning.
        if (slot->valuesReady) {
            Log::Warning("[Tween] SetRelative ignored: call it before From");
        } else {
            slot->relative = relative;
        }
    }
    return *this;
}

Tween& Tween::From() {
    // The qualifier is needed: inside a member function a plain From would find the member
    // overloads and hide the helper above. An empty optional stands for playing from the given end
    // value.
    platform::From(_id, std::nullopt);
    return *this;
}
Tween& Tween::From(float value) {
    platform::From(_id, glm::vec4(value)); // every component the tween uses
    return *this;
}
Tween& Tween::From(glm::vec2 value) {
    platform::From(_id, glm::vec4(value, 0.f, 0.f));
    return *this;
}
Tween& Tween::From(glm::vec3 value) {
    platform::From(_id, glm::vec4(value, 0.f));
    return *this;
}
Tween& Tween::From(glm::vec4 value) {
    platform::From(_id, value);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    return SetTarget(target.Id());
}

Tween& Tween::SetTarget(ObjectId target) {
    if (TweenSlot* slot = TweenPool::FindActive(_id)) {
        slot->target = target;
    }
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (TweenSlot* slot = TweenPool::FindActive(_id)) {
        slot->id = id;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    SetCallback(_id, &TweenSlot::onStart, std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    SetCallback(_id, &TweenSlot::onUpdate, std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    SetCallback(_id, &TweenSlot::onStepComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    SetCallback(_id, &TweenSlot::onComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    SetCallback(_id, &TweenSlot::onKill, std::move(fn));
    return *this;
}

void Tween::Pause() {
    if (TweenSlot* slot = Controllable(_id)) {
        // Position is kept, so Play resumes from the same point. Tick still checks a paused
        // tween's target and ends the tween if the target is gone.
        slot->playing = false;
    }
}

void Tween::Play() {
    if (TweenSlot* slot = Controllable(_id)) {
        slot->playing = true;
    }
}

void Tween::TogglePause() {
    if (TweenSlot* slot = Controllable(_id)) {
        slot->playing = !slot->playing;
    }
}

void Tween::Restart(bool includeDelay) {
    if (TweenSlot* slot = Controllable(_id)) {
        TweenControl::Restart(*slot, includeDelay);
    }
}

void Tween::Rewind() {
    if (TweenSlot* slot = Controllable(_id)) {
        TweenControl::Rewind(*slot);
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Kill(bool complete) {
    if (TweenSlot* slot = Controllable(_id)) {
        // Complete comes through here as well, so finishing early and killing share the same
        // checks and the same OnKill path.
        TweenControl::Kill(*slot, complete);
    }
}

bool Tween::IsActive() const {
    return TweenPool::FindActive(_id) != nullptr;
}

bool Tween::IsPlaying() const {
    TweenSlot* slot = TweenPool::FindActive(_id);
    // A child answers with its root's flag, since Pause and Play change only top-level records.
    return slot && TweenPool::Root(*slot).playing;
}

float Tween::Elapsed() const {
    const TweenSlot* slot = TweenPool::FindActive(_id);
    // Position counts the delay: with a delay of 0.5, position 0.3 reads as 0 and position 2 as
    // 1.5.
    return slot ? static_cast<float>(std::max(0.0, slot->position - slot->delay)) : 0.f;
}

float Tween::Duration(bool includeLoops) const {
    const TweenSlot* slot = TweenPool::FindActive(_id);
    if (!slot) {
        return 0.f;
    }
    if (!includeLoops) {
        return slot->duration;
    }
    const int loops = TweenTimeline::Loops(*slot);
    return loops < 0 ? std::numeric_limits<float>::infinity() : slot->duration * static_cast<float>(loops);
}

int Tween::CompletedLoops() const {
    const TweenSlot* slot = TweenPool::FindActive(_id);
    if (!slot || slot->duration <= 0.f) {
        // A zero-length loop can't be divided by, so the end flag decides between 0 and 1.
        return slot && slot->reachedEnd ? 1 : 0;
    }
    const int loops = TweenTimeline::Loops(*slot);
    // With a delay of 1 and loops of 2 s, position 6 gives 5 / 2 = 2.5, so two loops are done; the
    // min below caps the result at the loop count for finite tweens.
    const double played = std::max(0.0, slot->position - slot->delay) / slot->duration;
    const int done = static_cast<int>(played);
    return loops < 0 ? done : std::min(done, loops);
}

} // namespace stopgo::platform
