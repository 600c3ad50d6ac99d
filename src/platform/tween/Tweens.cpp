/*
 * Builds tweens as records in the pool and returns handles to them. The factories wrap typed
 * accessors, or those of a Transform, into functions on vec4, let Make create the record with the
 * default ease, and then fill in the end, the angles or the offsets that the kind needs;
 * CreateSequence asks the pool directly. No value is read from the target here, as the timeline
 * does this when it first runs the tween. The kill and query functions scan the top-level list
 * with a predicate, so children of a sequence are not matched by themselves.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/StaticReset.h"
#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/Vibration.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace stopgo::platform {

namespace {
using Getter = std::function<glm::vec4()>;
using Setter = std::function<void(glm::vec4)>;

// Shared by Make, SetDefaultEase and DefaultEase. The reset hook is registered on first use, so a
// static reset brings back OutQuad.
EaseType& DefaultEaseState() {
    static EaseType ease = EaseType::OutQuad;
    static StaticResetHook hook{[] { DefaultEaseState() = EaseType::OutQuad; }};
    return ease;
}

glm::vec4 ToVec4(glm::quat q) {
    return glm::vec4(q.x, q.y, q.z, q.w);
}
glm::quat ToQuat(glm::vec4 v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

// Returns the record by reference for the caller to finish, which holds because slots never move.
// A negative duration becomes 0. The default ease is copied, so a later change of it leaves this
// tween as it is. While target is empty, no object's destruction ends the tween and no kill by
// target finds it.
TweenSlot& Make(TweenKind kind, Getter get, Setter set, float duration, ObjectId target) {
    const TweenId id = TweenPool::Create(kind);
    TweenSlot& s = *TweenPool::Find(id);
    s.get = std::move(get);
    s.set = std::move(set);
    s.duration = std::max(0.f, duration);
    s.ease = DefaultEaseState();
    s.target = target;
    return s;
}

Tween Handle(const TweenSlot& s) {
    return Tween(TweenPool::IdOf(s));
}

// Adapters from typed getters and setters to the vec4 the records carry.
template <class T> Getter Widen(std::function<T()> get) {
    return [get = std::move(get)] { return glm::vec4(get()); };
}
// The narrower types need their own versions: glm::vec4 of a single float would copy it into all
// four components. The unused ones are 0 here and in the ends, so they stay 0 through the blend.
template <> Getter Widen(std::function<float()> get) {
    return [get = std::move(get)] { return glm::vec4(get(), 0.f, 0.f, 0.f); };
}
template <> Getter Widen(std::function<glm::vec2()> get) {
    return [get = std::move(get)] { return glm::vec4(get(), 0.f, 0.f); };
}
template <> Getter Widen(std::function<glm::vec3()> get) {
    return [get = std::move(get)] { return glm::vec4(get(), 0.f); };
}
template <class T> Setter Narrow(std::function<void(T)> set) {
    if constexpr (std::is_same_v<T, float>) {
        return [set = std::move(set)](glm::vec4 v) { set(v.x); };
    } else {
        return [set = std::move(set)](glm::vec4 v) { set(T(v)); };
    }
}

// dims follows the type, 1 for a float and T::length() for a vector; ApplyFrom uses it to clear
// the components beyond. No target is set, as an accessor pair names no object.
template <class T>
Tween ValueTween(std::function<T()> get, std::function<void(T)> set, glm::vec4 end, float duration) {
    TweenSlot& s = Make(TweenKind::Value, Widen(std::move(get)), Narrow(std::move(set)), duration, {});
    s.end = end;
    if constexpr (std::is_same_v<T, float>) {
        s.dims = 1;
    } else {
        s.dims = T::length();
    }
    return Handle(s);
}

// Transform accessors; a destroyed Transform reads as zero and ignores writes (the tween ends at the
// next Tick anyway).
enum class Space { World, Local };

Getter PositionGetter(Ref<Transform> t, Space space) {
    return [t, space] {
        const Transform* tr = t.Get();
        return tr ? glm::vec4(space == Space::World ? tr->Position() : tr->LocalPosition(), 0.f)
                  : glm::vec4(0.f);
    };
}
Setter PositionSetter(Ref<Transform> t, Space space) {
    return [t, space](glm::vec4 v) {
        if (Transform* tr = t.Get()) {
            space == Space::World ? tr->SetPosition(glm::vec3(v)) : tr->SetLocalPosition(glm::vec3(v));
        }
    };
}

// A Value tween with one component. The setter reads the whole position each time and changes one
// axis, so an X and a Y tween can run on the same Transform without undoing each other.
Tween AxisMove(Ref<Transform> t, Space space, int axis, float end, float duration) {
    Getter get = [t, space, axis] {
        const Transform* tr = t.Get();
        const glm::vec3 p =
            tr ? (space == Space::World ? tr->Position() : tr->LocalPosition()) : glm::vec3(0.f);
        return glm::vec4(p[axis], 0.f, 0.f, 0.f);
    };
    Setter set = [t, space, axis](glm::vec4 v) {
        if (Transform* tr = t.Get()) {
            glm::vec3 p = space == Space::World ? tr->Position() : tr->LocalPosition();
            p[axis] = v.x;
            space == Space::World ? tr->SetPosition(p) : tr->SetLocalPosition(p);
        }
    };
    TweenSlot& s = Make(TweenKind::Value, std::move(get), std::move(set), duration, t.Id());
    s.end = glm::vec4(end, 0.f, 0.f, 0.f);
    s.dims = 1;
    return Handle(s);
}

Getter ScaleGetter(Ref<Transform> t) {
    return [t] {
        const Transform* tr = t.Get();
        return tr ? glm::vec4(tr->LocalScale(), 0.f) : glm::vec4(0.f);
    };
}
Setter ScaleSetter(Ref<Transform> t) {
    return [t](glm::vec4 v) {
        if (Transform* tr = t.Get()) {
            tr->SetLocalScale(glm::vec3(v));
        }
    };
}
// Feeds PunchRotation and ShakeRotation, which add their offsets to the local Euler angles and so
// don't use a RotateMode.
Getter EulerGetter(Ref<Transform> t) {
    return [t] {
        const Transform* tr = t.Get();
        return tr ? glm::vec4(tr->LocalEulerAngles(), 0.f) : glm::vec4(0.f);
    };
}
Setter EulerSetter(Ref<Transform> t) {
    return [t](glm::vec4 v) {
        if (Transform* tr = t.Get()) {
            tr->SetLocalEulerAngles(glm::vec3(v));
        }
    };
}

Tween RotationTween(Getter get, Setter set, glm::vec3 euler, float duration, RotateMode mode,
                    ObjectId target) {
    TweenSlot& s = Make(TweenKind::Rotation, std::move(get), std::move(set), duration, target);
    s.endEuler = euler;
    s.rotateMode = mode;
    return Handle(s);
}

Tween TransformRotate(Ref<Transform> t, glm::vec3 euler, float duration, RotateMode mode, Space space) {
    Getter get = [t, space] {
        const Transform* tr = t.Get();
        // A destroyed Transform reads as the identity here and not as zero, because the timeline
        // normalises the quaternion and a zero one has no length to divide by.
        return tr ? ToVec4(space == Space::World ? tr->Rotation() : tr->LocalRotation())
                  : glm::vec4(0, 0, 0, 1);
    };
    Setter set = [t, space](glm::vec4 v) {
        if (Transform* tr = t.Get()) {
            space == Space::World ? tr->SetRotation(ToQuat(v)) : tr->SetLocalRotation(ToQuat(v));
        }
    };
    return RotationTween(std::move(get), std::move(set), euler, duration, mode, t.Id());
}

// The offsets are built once, into waypoints, and ApplyValue adds them to the start value.
// Anything else that changes the same value while the punch runs is therefore overwritten at the
// next update.
Tween PunchTween(Getter get, Setter set, ObjectId target, glm::vec3 punch, float duration, int vibrato,
                 float elasticity) {
    TweenSlot& s = Make(TweenKind::Vibration, std::move(get), std::move(set), duration, target);
    // Takes s.duration and not duration, as Make has raised a negative one to 0.
    Vibration::BuildPunch(punch, s.duration, vibrato, elasticity, s.waypoints);
    return Handle(s);
}

// Works as PunchTween does, with a shake's offsets. They are made at creation, so they are the
// same in each loop.
Tween ShakeTween(Getter get, Setter set, ObjectId target, float duration, glm::vec3 strength, int vibrato,
                 float randomness, bool fadeOut) {
    TweenSlot& s = Make(TweenKind::Vibration, std::move(get), std::move(set), duration, target);
    Vibration::BuildShake(strength, s.duration, vibrato, randomness, fadeOut, s.waypoints);
    return Handle(s);
}

// Visits live top-level tweens and kills those that match, returning how many. The second loop
// bound guards against a list that a callback has shortened; the parent test skips tweens that now
// belong to a sequence but are still listed.
template <class Match> int KillWhere(Match match, bool complete) {
    // Index loop over a count taken up front: callbacks may create tweens, which start next Tick.
    auto& top = TweenPool::TopLevel();
    const std::size_t count = top.size();
    int killed = 0;
    for (std::size_t i = 0; i < count && i < top.size(); ++i) {
        TweenSlot* s = TweenPool::FindActive(top[i]);
        if (s && s->parent == 0 && match(*s)) {
            TweenControl::Kill(*s, complete);
            ++killed;
        }
    }
    return killed;
}

// Uses the same filter as KillWhere. A range loop will do, as the predicates only compare fields
// and can't change the list.
template <class Match> bool AnyActive(Match match) {
    for (const TweenId id : TweenPool::TopLevel()) {
        const TweenSlot* s = TweenPool::FindActive(id);
        if (s && s->parent == 0 && match(*s)) {
            return true;
        }
    }
    return false;
}
} // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return ValueTween(std::move(get), std::move(set), glm::vec4(end, 0.f, 0.f, 0.f), duration);
}
Tween Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                 float duration) {
    return ValueTween(std::move(get), std::move(set), glm::vec4(end, 0.f, 0.f), duration);
}
Tween Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                 float duration) {
    return ValueTween(std::move(get), std::move(set), glm::vec4(end, 0.f), duration);
}
Tween Tweens::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                 float duration) {
    return ValueTween(std::move(get), std::move(set), end, duration);
}

// Both ends are given, so there is no getter and valuesReady is set at once; Goto and ApplyFrom
// then skip Resolve.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenSlot& s = Make(TweenKind::Value, nullptr, Narrow(std::move(onValue)), duration, {});
    s.start = glm::vec4(from, 0.f, 0.f, 0.f);
    s.end = glm::vec4(to, 0.f, 0.f, 0.f);
    s.dims = 1;
    s.valuesReady = true;
    return Handle(s);
}

Tween Tweens::Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onValue) {
    TweenSlot& s = Make(TweenKind::Value, nullptr, Narrow(std::move(onValue)), duration, {});
    s.start = glm::vec4(from, 0.f);
    s.end = glm::vec4(to, 0.f);
    s.dims = 3;
    s.valuesReady = true;
    return Handle(s);
}

Tween Tweens::Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                    float duration) {
    return To(std::move(get), std::move(set), end, duration);
}

// Only the w of the end counts. An Alpha tween reads the colour back before each write, so another
// tween may change the rgb meanwhile.
Tween Tweens::Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
                   float duration) {
    TweenSlot& s = Make(TweenKind::Alpha, std::move(get), std::move(set), duration, {});
    s.end = glm::vec4(0.f, 0.f, 0.f, alpha);
    return Handle(s);
}

// The accessors carry quaternions, while the end comes as Euler angles. There is no target, so
// whatever the accessors capture must stay valid for as long as the tween runs.
Tween Tweens::Rotation(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 euler,
                       float duration, RotateMode mode) {
    Getter g = [get = std::move(get)] { return ToVec4(get()); };
    Setter s = [set = std::move(set)](glm::vec4 v) { set(ToQuat(v)); };
    return RotationTween(std::move(g), std::move(s), euler, duration, mode, {});
}

// Works in world space. Passing the Id as the target ties the tween to the Transform, so it can be
// killed by target and ends when the Transform is destroyed.
Tween Tweens::Move(Ref<Transform> transform, glm::vec3 end, float duration) {
    TweenSlot& s = Make(TweenKind::Value, PositionGetter(transform, Space::World),
                        PositionSetter(transform, Space::World), duration, transform.Id());
    s.end = glm::vec4(end, 0.f);
    s.dims = 3;
    return Handle(s);
}

Tween Tweens::LocalMove(Ref<Transform> transform, glm::vec3 end, float duration) {
    TweenSlot& s = Make(TweenKind::Value, PositionGetter(transform, Space::Local),
                        PositionSetter(transform, Space::Local), duration, transform.Id());
    s.end = glm::vec4(end, 0.f);
    s.dims = 3;
    return Handle(s);
}

// The axis argument is an index into the position: 0 is x, 1 is y, 2 is z.
Tween Tweens::MoveX(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::World, 0, end, d);
}
Tween Tweens::MoveY(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::World, 1, end, d);
}
Tween Tweens::MoveZ(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::World, 2, end, d);
}
Tween Tweens::LocalMoveX(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::Local, 0, end, d);
}
Tween Tweens::LocalMoveY(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::Local, 1, end, d);
}
Tween Tweens::LocalMoveZ(Ref<Transform> t, float end, float d) {
    return AxisMove(t, Space::Local, 2, end, d);
}

Tween Tweens::Scale(Ref<Transform> transform, glm::vec3 end, float duration) {
    TweenSlot& s =
        Make(TweenKind::Value, ScaleGetter(transform), ScaleSetter(transform), duration, transform.Id());
    s.end = glm::vec4(end, 0.f);
    s.dims = 3;
    return Handle(s);
}

Tween Tweens::Scale(Ref<Transform> transform, float uniform, float duration) {
    return Scale(transform, glm::vec3(uniform), duration);
}

// About one axis, an end of 270 from 0 turns 90 the other way with Shortest, while Beyond360 goes
// the full 270.
Tween Tweens::Rotate(Ref<Transform> transform, glm::vec3 euler, float duration, RotateMode mode) {
    return TransformRotate(transform, euler, duration, mode, Space::World);
}

Tween Tweens::LocalRotate(Ref<Transform> transform, glm::vec3 euler, float duration, RotateMode mode) {
    return TransformRotate(transform, euler, duration, mode, Space::Local);
}

// Uses local space, so the object keeps following its parent while it swings.
Tween Tweens::PunchPosition(Ref<Transform> t, glm::vec3 punch, float duration, int vibrato,
                            float elasticity) {
    return PunchTween(PositionGetter(t, Space::Local), PositionSetter(t, Space::Local), t.Id(), punch,
                      duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Ref<Transform> t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween(ScaleGetter(t), ScaleSetter(t), t.Id(), punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Ref<Transform> t, glm::vec3 punch, float duration, int vibrato,
                            float elasticity) {
    return PunchTween(EulerGetter(t), EulerSetter(t), t.Id(), punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Ref<Transform> t, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakeTween(PositionGetter(t, Space::Local), PositionSetter(t, Space::Local), t.Id(), duration,
                      strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Ref<Transform> t, float duration, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeTween(ScaleGetter(t), ScaleSetter(t), t.Id(), duration, strength, vibrato, randomness,
                      fadeOut);
}

Tween Tweens::ShakeRotation(Ref<Transform> t, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakeTween(EulerGetter(t), EulerSetter(t), t.Id(), duration, strength, vibrato, randomness,
                      fadeOut);
}

Tween Tweens::Punch(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch,
                    float duration, int vibrato, float elasticity) {
    return PunchTween(Widen(std::move(get)), Narrow(std::move(set)), {}, punch, duration, vibrato,
                      elasticity);
}

Tween Tweens::Shake(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, float duration,
                    glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeTween(Widen(std::move(get)), Narrow(std::move(set)), {}, duration, strength, vibrato,
                      randomness, fadeOut);
}

// The points don't include the start: Resolve puts the target's position in front of them when the
// tween first runs. options.local picks the space of both the points and the writes, and
// pathTransform is what ApplyValue turns when orientToPath is set.
Tween Tweens::Path(Ref<Transform> transform, std::vector<glm::vec3> points, float duration,
                   PathOptions options) {
    const Space space = options.local ? Space::Local : Space::World;
    TweenSlot& s = Make(TweenKind::Path, PositionGetter(transform, space), PositionSetter(transform, space),
                        duration, transform.Id());
    s.waypoints = std::move(points);
    s.pathOptions = options;
    s.pathTransform = transform;
    return Handle(s);
}

// With accessors alone there is no Transform to turn, so pathTransform stays unset and just the
// resolution is taken over.
Tween Tweens::Path(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                   std::vector<glm::vec3> points, float duration, int resolution) {
    TweenSlot& s = Make(TweenKind::Path, Widen(std::move(get)), Narrow(std::move(set)), duration, {});
    s.waypoints = std::move(points);
    s.pathOptions.resolution = resolution;
    return Handle(s);
}

// Goes round Make, so the ease stays Linear instead of the default one: SequenceTime eases the
// whole timeline, and OutQuad would bend the timing of the children. The duration starts at 0.
Sequence Tweens::CreateSequence() {
    const TweenId id = TweenPool::Create(TweenKind::Sequence);
    return Sequence(id);
}

int Tweens::Kill(ObjectId target, bool complete) {
    // Index 0 is refused, since it would match each tween that has no target.
    if (target.index == 0) {
        return 0;
    }
    return KillWhere([target](const TweenSlot& s) { return s.target == target; }, complete);
}

int Tweens::Kill(const Object& target, bool complete) {
    return Kill(&target, complete);
}

// Finds a tween by its target or by its id, so one that was given the object's address as id is
// matched too. Null is caught first, as the Id is read through the pointer.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target) {
        return 0;
    }
    const ObjectId oid = target->Id();
    const void* id = target;
    return KillWhere(
        [oid, id](const TweenSlot& s) { return (oid.index != 0 && s.target == oid) || s.id == id; },
        complete);
}

// The id is compared as an address and never dereferenced. Null is refused because it is what a
// tween without an id holds.
int Tweens::Kill(const void* id, bool complete) {
    if (!id) {
        return 0;
    }
    return KillWhere([id](const TweenSlot& s) { return s.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

// A paused tween counts too, as playing isn't tested. One nested in a sequence doesn't, even if it
// drives this target.
bool Tweens::IsTweening(ObjectId target) {
    return target.index != 0 && AnyActive([target](const TweenSlot& s) { return s.target == target; });
}

bool Tweens::IsTweening(const Object& target) {
    return IsTweening(&target);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) {
        return false;
    }
    const ObjectId oid = target->Id();
    const void* id = target;
    return AnyActive(
        [oid, id](const TweenSlot& s) { return (oid.index != 0 && s.target == oid) || s.id == id; });
}

bool Tweens::IsTweening(const void* id) {
    return id && AnyActive([id](const TweenSlot& s) { return s.id == id; });
}

// Reaches tweens that Make creates from now on; running ones and sequences keep their ease.
void Tweens::SetDefaultEase(EaseType ease) {
    DefaultEaseState() = ease;
}

EaseType Tweens::DefaultEase() {
    return DefaultEaseState();
}

} // namespace stopgo::platform
