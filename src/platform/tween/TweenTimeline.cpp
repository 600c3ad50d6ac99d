/*
 * Turns a position on a tween's timeline into written values and fired callbacks. Goto is the
 * centre: it stores the position, resolves start and end on the first run past the delay, finds
 * the loop and progress through Locate, then writes through ApplyValue or, for a sequence, walks
 * the children through PlaySequence and PlayItems, which call Goto again. A user callback may kill
 * or restart the tween, so Goto takes the root's epoch at entry and compares it before going on.
 * ApplyFrom rewrites the start and shows it at once.
 */
#include "platform/tween/TweenTimeline.h"

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/Vibration.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace stopgo::platform {

namespace {
// Loops crossed in one step beyond this are skipped rather than played out (a huge step or a tiny loop).
constexpr std::int64_t kMaxLoopsPerStep = 1000;

glm::vec4 ToVec4(glm::quat q) {
    return glm::vec4(q.x, q.y, q.z, q.w);
}
glm::quat ToQuat(glm::vec4 v) {
    return glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
}

// Where a position falls: the loop, the progress u in [0, 1] within it, and the loops completed.
struct LoopPoint {
    std::int64_t loop = 0;
    float u = 0.f;
    std::int64_t completed = 0;
};

LoopPoint Locate(const TweenSlot& s, double position) {
    const int loops = TweenTimeline::Loops(s);
    if (loops >= 0 && position >= TweenTimeline::Span(s)) {
        return {loops - 1, 1.f, loops};
    }
    const double local = std::max(0.0, position - s.delay);
    // Reached only inside the delay, as the span of a tween without length ends with the delay. It
    // keeps the division below from dividing by zero.
    if (s.duration <= 0.f) {
        return {0, 1.f, 0};
    }
    const double played = local / s.duration;
    const double whole = std::floor(played);
    const auto loop = static_cast<std::int64_t>(whole);
    return {loop, static_cast<float>(std::clamp(played - whole, 0.0, 1.0)), loop};
}

bool Odd(std::int64_t n) {
    return (n & 1) != 0;
}

// Transform::QuatFromEuler (Y x X x Z) without the turns about axes at 0, which are most of them:
// a spin about one axis costs one sine and cosine a frame instead of three.
glm::quat EulerQuat(glm::vec3 degrees) {
    glm::quat q(1.f, 0.f, 0.f, 0.f);
    if (degrees.y != 0.f) {
        q = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    }
    if (degrees.x != 0.f) {
        q = q * glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    }
    if (degrees.z != 0.f) {
        q = q * glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    }
    return q;
}

glm::quat RotationAt(const TweenSlot& s, float p) {
    const glm::quat start = ToQuat(s.start);
    switch (s.rotateMode) {
    case RotateMode::Shortest: {
        // The turn from start to end, in start's own frame. Its vector part has length sin(angle /
        // 2): 90 degrees about Y gives 0.707 for both sinHalf and w, and 2 x atan2 gives back 90.
        // Below 1e-6 there is no usable axis.
        const glm::quat delta = glm::inverse(start) * ToQuat(s.end);
        const float sinHalf = glm::length(glm::vec3(delta.x, delta.y, delta.z));
        if (sinHalf < 1e-6f) {
            return start;
        }
        const float angle = 2.f * std::atan2(sinHalf, delta.w);
        const glm::vec3 axis = glm::vec3(delta.x, delta.y, delta.z) / sinHalf;
        return glm::normalize(start * glm::angleAxis(angle * p, axis));
    }
    case RotateMode::Beyond360:
        // Blends the angles, not the quaternions, so an end of 720 from 0 stays two full turns.
        return EulerQuat(s.startEuler + (s.endEuler - s.startEuler) * p);
    case RotateMode::LocalAxisAdd:
        // Multiplied on the right, so the added turn is about the object's own axes at the start.
        return glm::normalize(start * EulerQuat(s.endEuler * p));
    }
    return start;
}

// Writes the value of loop `loop` at progress u.
void ApplyValue(TweenSlot& s, std::int64_t loop, float u) {
    // Yoyo mirrors u in odd loops before the ease, so the way back retraces the way out: at u 0.25
    // of loop 1 the ease sees 0.75.
    const bool backwards = s.loopType == LoopType::Yoyo && Odd(loop);
    const float e = Ease::Evaluate(s.ease, backwards ? 1.f - u : u);
    // Incremental shifts p by 1 for each loop: from 0 to 10, loop 2 with e at 0.5 has p 2.5 and
    // writes 25. Vibration and Path use e below, so they repeat in place instead.
    const float p = e + (s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f);
    if (!s.set) {
        return;
    }
    switch (s.kind) {
    case TweenKind::Value:
        s.set(s.start + (s.end - s.start) * p);
        break;
    case TweenKind::Alpha: {
        glm::vec4 colour = s.get ? s.get() : s.start;
        colour.w = s.start.w + (s.end.w - s.start.w) * p;
        s.set(colour);
        break;
    }
    case TweenKind::Rotation:
        s.set(ToVec4(RotationAt(s, p)));
        break;
    case TweenKind::Vibration:
        s.set(s.start + glm::vec4(Vibration::Evaluate(s.waypoints, e), 0.f));
        break;
    case TweenKind::Path: {
        const glm::vec3 point = s.path.PointAt(e);
        s.set(glm::vec4(point, 0.f));
        Transform* t = s.pathOptions.orientToPath ? s.pathTransform.Get() : nullptr;
        const glm::vec3 dir = t ? s.path.DirectionAt(e) : glm::vec3(0.f);
        // A path without length has a zero direction, which gives LookAt nothing to aim at. A
        // local path's direction is in the parent's space and is turned to world space first.
        if (t && dir != glm::vec3(0.f)) {
            const glm::vec3 worldDir =
                s.pathOptions.local && t->Parent() ? t->Parent()->TransformDirection(dir) : dir;
            t->LookAt(t->Position() + worldDir, s.pathOptions.up);
        }
        break;
    }
    case TweenKind::Sequence:
        break;
    }
}

// The timeline time of a sequence in loop `loop` at progress u.
double SequenceTime(const TweenSlot& s, std::int64_t loop, float u) {
    const bool backwards = s.loopType == LoopType::Yoyo && Odd(loop);
    const float e = Ease::Evaluate(s.ease, backwards ? 1.f - u : u);
    return std::clamp(static_cast<double>(s.duration) * e, 0.0, static_cast<double>(s.duration));
}

bool TargetGone(const TweenSlot& s) {
    return s.target.index != 0 && Object::Find(s.target) == nullptr;
}

// Plays the items of a sequence's timeline from time `from` to `to`. Forward passes fire callbacks in
// (from, to] in timeline order; backward passes fire those in [to, from) in reverse order.
void PlayItems(TweenSlot& s, double from, double to, bool silent, std::uint32_t epoch) {
    const std::size_t n = s.items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < n; ++i) {
            SequenceItem& item = s.items[i];
            if (item.child.index == 0) {
                // The range is open at from, so a callback at the time the last step ended on
                // isn't fired twice. A fresh pass starts at -1, which lets a callback at 0 fire.
                if (!silent && from < item.at && item.at <= to) {
                    TweenTimeline::Call(item.callback, "sequence callback");
                }
            } else if (TweenSlot* child = TweenPool::Find(item.child); child && to >= item.at) {
                // A child at 1 with a span of 2 gets 2 when the timeline reaches 5. Once there it
                // is skipped, so its OnUpdate doesn't repeat; the touched test still lets a child
                // at position 0 be applied the first time.
                const double local = std::min(to - item.at, TweenTimeline::Span(*child));
                if ((child->touched && child->position == local) || TargetGone(*child)) {
                    continue;
                }
                TweenTimeline::Goto(*child, local, silent);
            }
            if (TweenTimeline::Interrupted(s, epoch)) {
                return;
            }
        }
        return;
    }
    for (std::size_t i = n; i-- > 0;) {
        SequenceItem& item = s.items[i];
        if (item.child.index == 0) {
            if (!silent && to <= item.at && item.at < from) {
                TweenTimeline::Call(item.callback, "sequence callback");
            }
        } else if (TweenSlot* child = TweenPool::Find(item.child); child && child->touched) {
            // Children never reached have nothing to undo and are skipped. One that starts after
            // to is put back to 0.
            const double local = std::clamp(to - item.at, 0.0, TweenTimeline::Span(*child));
            if (child->position == local || TargetGone(*child)) {
                continue;
            }
            TweenTimeline::Goto(*child, local, silent);
        }
        if (TweenTimeline::Interrupted(s, epoch)) {
            return;
        }
    }
}

// Moves a sequence's timeline from the loop it was in to the loop and progress of `now`. A restart
// between loops rewinds the children silently; a yoyo turns round without one.
void PlaySequence(TweenSlot& s, std::int64_t fromLoop, LoopPoint now, bool forward, bool silent,
                  std::uint32_t epoch) {
    const bool yoyo = s.loopType == LoopType::Yoyo;
    const double end = s.duration;
    if (forward) {
        if (now.loop - fromLoop > kMaxLoopsPerStep) {
            fromLoop = now.loop - 1;
        }
        // With duration 2, linear ease and LoopType::Restart, going from 1.5 in loop 0 to 0.5 in
        // loop 1 plays 1.5 to 2, rewinds 2 to 0 silently, then plays -1 to 0.5.
        for (std::int64_t loop = fromLoop; loop <= now.loop; ++loop) {
            if (loop > fromLoop && !yoyo) {
                PlayItems(s, s.seqTime, 0.0, true, epoch);
                // Set to -1 rather than 0, so callbacks placed at 0 fire again in the new loop.
                s.seqTime = -1.0;
            }
            const double to = SequenceTime(s, loop, loop == now.loop ? now.u : 1.f);
            PlayItems(s, s.seqTime, to, silent, epoch);
            s.seqTime = to;
            if (TweenTimeline::Interrupted(s, epoch)) {
                return;
            }
        }
        return;
    }
    if (fromLoop - now.loop > kMaxLoopsPerStep) {
        fromLoop = now.loop + 1;
    }
    for (std::int64_t loop = fromLoop; loop >= now.loop; --loop) {
        // The mirror image of the forward case: the children first run silently to the end, since
        // the earlier loop is entered from there.
        if (loop < fromLoop && !yoyo) {
            PlayItems(s, std::max(s.seqTime, 0.0), end, true, epoch);
            s.seqTime = end;
        }
        const double to = SequenceTime(s, loop, loop == now.loop ? now.u : 0.f);
        PlayItems(s, s.seqTime, to, silent, epoch);
        s.seqTime = to;
        if (TweenTimeline::Interrupted(s, epoch)) {
            return;
        }
    }
}
} // namespace

double TweenTimeline::Span(const TweenSlot& slot) {
    const int loops = Loops(slot);
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(slot.delay) + static_cast<double>(slot.duration) * loops;
}

int TweenTimeline::Loops(const TweenSlot& slot) {
    if (slot.loops < 0) {
        return slot.duration > 0.f ? -1 : 1;
    }
    return std::max(1, slot.loops);
}

void TweenTimeline::Call(std::function<void()>& fn, const char* what) {
    if (!fn) {
        return;
    }
    // Moved out while it runs, so the callback may replace itself or kill its tween safely.
    std::function<void()> running = std::move(fn);
    // Empty while it runs, so a nested Call of the same callback returns at once. It is put back
    // below unless a new one was set meanwhile.
    fn = nullptr;
    try {
        running();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] ") + what + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[Tween] ") + what + " threw");
    }
    if (!fn) {
        fn = std::move(running);
    }
}

bool TweenTimeline::Interrupted(TweenSlot& slot, std::uint32_t epoch) {
    // The epoch passed in must be one read from the root, since a nested record is judged by its
    // outermost sequence.
    const TweenSlot& root = TweenPool::Root(slot);
    return root.killed || root.epoch != epoch || !root.alive;
}

void TweenTimeline::ResetStartFlags(TweenSlot& slot) {
    slot.startFired = false;
    slot.reachedEnd = false;
    for (auto& item : slot.items) {
        if (TweenSlot* child = TweenPool::Find(item.child)) {
            ResetStartFlags(*child);
        }
    }
}

void TweenTimeline::Resolve(TweenSlot& s) {
    // Goto and ApplyFrom test this flag first: relative ends are made absolute in place, so a
    // second run would add the start again.
    s.valuesReady = true;
    if (s.kind == TweenKind::Sequence || !s.get) {
        return;
    }
    const glm::vec4 current = s.get();
    switch (s.kind) {
    case TweenKind::Value:
        s.start = current;
        s.end = s.relative ? current + s.end : s.end;
        break;
    case TweenKind::Alpha:
        s.start = current;
        s.end.w = s.relative ? current.w + s.end.w : s.end.w;
        break;
    case TweenKind::Rotation: {
        s.start = current;
        s.startEuler = Transform::EulerFromQuat(ToQuat(current));
        if (s.rotateMode != RotateMode::LocalAxisAdd && s.relative) {
            s.endEuler += s.startEuler;
        }
        glm::quat end = Transform::QuatFromEuler(s.endEuler);
        // q and -q are the same rotation; with a dot product of 0 or more the turn between the two
        // is at most 180 degrees.
        if (glm::dot(ToQuat(current), end) < 0.f) {
            end = -end; // the short way round
        }
        s.end = ToVec4(end);
        break;
    }
    case TweenKind::Vibration:
        s.start = current;
        break;
    case TweenKind::Path:
        s.start = current;
        if (s.relative) {
            for (auto& p : s.waypoints) {
                p += glm::vec3(current);
            }
        }
        // Built only now, because the curve begins where the target stands when the tween first
        // runs.
        s.path.Build(glm::vec3(current), s.waypoints, s.pathOptions.resolution);
        break;
    case TweenKind::Sequence:
        break;
    }
}

void TweenTimeline::ApplyFrom(TweenSlot& s, std::optional<glm::vec4> from) {
    if (s.kind == TweenKind::Sequence || s.kind == TweenKind::Vibration || s.kind == TweenKind::Path) {
        Log::Warning("[Tween] From applies to value and rotation tweens only");
        return;
    }
    if (!s.valuesReady) {
        Resolve(s);
    }
    // Without a value the resolved end becomes the start and the current value the end; with one,
    // only the start changes.
    if (s.kind == TweenKind::Rotation) {
        const glm::quat current = ToQuat(s.start);
        if (s.rotateMode == RotateMode::LocalAxisAdd) {
            if (from) {
                s.start = ToVec4(Transform::QuatFromEuler(glm::vec3(*from)));
            } else {
                s.start = ToVec4(current * Transform::QuatFromEuler(s.endEuler));
                // The turn is undone from its far end: 90 about Y starts 90 away from current and
                // turns by -90 back to it.
                s.endEuler = -s.endEuler;
            }
        } else {
            glm::vec3 fromEuler = s.endEuler;
            if (from) {
                fromEuler = glm::vec3(*from) + (s.relative ? s.startEuler : glm::vec3(0.f));
            } else {
                s.endEuler = s.startEuler;
                s.end = ToVec4(current);
            }
            s.startEuler = fromEuler;
            const glm::quat start = Transform::QuatFromEuler(fromEuler);
            s.start = ToVec4(start);
            if (glm::dot(start, ToQuat(s.end)) < 0.f) {
                s.end = -s.end;
            }
        }
    } else if (s.kind == TweenKind::Alpha) {
        if (from) {
            s.start.w = from->x + (s.relative ? s.start.w : 0.f);
        } else {
            std::swap(s.start.w, s.end.w);
        }
    } else if (from) {
        glm::vec4 value = *from;
        for (int i = s.dims; i < 4; ++i) {
            value[i] = 0.f;
        }
        // s.start still holds the current value here: with a current value of 3, a relative From
        // of 1 starts at 4.
        s.start = value + (s.relative ? s.start : glm::vec4(0.f));
    } else {
        std::swap(s.start, s.end);
    }
    // Written now, so the target shows the start even while a delay runs.
    ApplyValue(s, 0, 0.f);
}

void TweenTimeline::Goto(TweenSlot& s, double position, bool silent) {
    const double span = Span(s);
    const double t = std::clamp(position, 0.0, span);
    const double prev = s.position;
    // Judged on the state before this move, so it has to be read ahead of the lines that overwrite
    // position and touched.
    const bool wasRunning = s.touched && s.valuesReady && prev >= s.delay;
    const std::uint32_t epoch = TweenPool::Root(s).epoch;
    s.position = t;
    s.touched = true;

    // Moving back into the delay from a running tween goes on to write the start value; one that
    // was still waiting leaves the target alone.
    const bool inDelay = t < s.delay;
    if (inDelay && !wasRunning) {
        s.reachedEnd = false;
        return; // not started yet
    }
    if (!s.valuesReady) {
        // Resolved here and not at creation, so the start is the value the target has once the
        // delay is over.
        Resolve(s);
    }
    if (!inDelay && !s.startFired) {
        s.startFired = true;
        if (!silent) {
            Call(s.onStart, "OnStart");
            if (Interrupted(s, epoch)) {
                return;
            }
        }
    }

    const LoopPoint now = inDelay ? LoopPoint{} : Locate(s, t);
    const LoopPoint before = wasRunning ? Locate(s, prev) : LoopPoint{};
    if (s.kind == TweenKind::Sequence) {
        if (!wasRunning) {
            s.seqTime = -1.0;
        }
        PlaySequence(s, before.loop, now, t >= prev, silent, epoch);
        if (Interrupted(s, epoch)) {
            return;
        }
    } else {
        ApplyValue(s, now.loop, now.u);
    }

    const bool atEnd = Loops(s) >= 0 && t >= span;
    if (!silent) {
        Call(s.onUpdate, "OnUpdate");
        if (Interrupted(s, epoch)) {
            return;
        }
        // One call for each loop completed: with duration 1 and 3 loops, going from 0.5 to 2.5
        // makes 2 calls. Moving backwards makes none.
        const std::int64_t steps =
            t > prev ? std::min(now.completed - before.completed, kMaxLoopsPerStep) : 0;
        for (std::int64_t i = 0; i < steps; ++i) {
            Call(s.onStepComplete, "OnStepComplete");
            if (Interrupted(s, epoch)) {
                return;
            }
        }
    }
    // reachedEnd holds OnComplete to one call for each arrival at the end. Leaving the end clears
    // it, so a looping sequence can complete its children again.
    if (atEnd && !s.reachedEnd) {
        s.reachedEnd = true;
        if (!silent) {
            Call(s.onComplete, "OnComplete");
        }
    } else if (!atEnd) {
        s.reachedEnd = false;
    }
}

} // namespace stopgo::platform
