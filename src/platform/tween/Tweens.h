#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/PathOptions.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace stopgo::platform {

// Creates tweens and sequences and kills them by target. Every tween starts playing at the next
// TweenManager::Tick with the default ease, counting scaled time; its start value is read when it
// starts (after its delay). Durations are seconds; a negative one is 0 (the end value at the first
// step). Transform tweens take the Transform as a weak reference and make it their target, so they
// end silently, without callbacks, once it is destroyed.
class Tweens {
public:
    // ---- Values through a getter and a setter
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                    float duration);
    static Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                    float duration);
    static Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                    float duration);
    // A value kept nowhere: from `from` to `to`, handed to onValue at every step.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onValue);
    // An rgba colour; Fade changes the alpha only, rereading the colour at every step.
    static Tween Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                       float duration);
    static Tween Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
                      float duration);
    // An orientation toward Euler degrees (Z, then X, then Y).
    static Tween Rotation(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::vec3 euler,
                          float duration, RotateMode mode = RotateMode::Shortest);

    // ---- Transforms
    static Tween Move(Ref<Transform> transform, glm::vec3 end, float duration);
    static Tween LocalMove(Ref<Transform> transform, glm::vec3 end, float duration);
    static Tween MoveX(Ref<Transform> transform, float end, float duration);
    static Tween MoveY(Ref<Transform> transform, float end, float duration);
    static Tween MoveZ(Ref<Transform> transform, float end, float duration);
    static Tween LocalMoveX(Ref<Transform> transform, float end, float duration);
    static Tween LocalMoveY(Ref<Transform> transform, float end, float duration);
    static Tween LocalMoveZ(Ref<Transform> transform, float end, float duration);
    static Tween Scale(Ref<Transform> transform, glm::vec3 end, float duration); // local scale
    static Tween Scale(Ref<Transform> transform, float uniform, float duration);
    static Tween Rotate(Ref<Transform> transform, glm::vec3 euler, float duration,
                        RotateMode mode = RotateMode::Shortest); // world rotation
    static Tween LocalRotate(Ref<Transform> transform, glm::vec3 euler, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // ---- Punches and shakes: back on the start value at the end. Local position, scale, rotation
    // (Euler degrees). vibrato: swings per second (at least 2 in all); elasticity 0 to 1: how far a
    // punch swings back past its start; randomness 0 to 180 degrees; fadeOut: the shake dies down.
    static Tween PunchPosition(Ref<Transform> transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Ref<Transform> transform, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchRotation(Ref<Transform> transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween ShakePosition(Ref<Transform> transform, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Ref<Transform> transform, float duration, glm::vec3 strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Ref<Transform> transform, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    // The same on any 3-vector (an anchored UI position, a camera offset).
    static Tween Punch(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween Shake(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, float duration,
                       glm::vec3 strength, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);

    // ---- Paths: a Catmull-Rom curve from the start position through the points, at constant speed.
    // Relative: the points are offsets from the start.
    static Tween Path(Ref<Transform> transform, std::vector<glm::vec3> points, float duration,
                      PathOptions options = {});
    static Tween Path(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                      std::vector<glm::vec3> points, float duration, int resolution = 10);

    static Sequence CreateSequence();

    // ---- Kill by target: top-level tweens whose target (or, for an object pointer, also id) matches.
    // Returns how many were killed. OnKill fires; with complete, OnComplete first.
    static int Kill(ObjectId target, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const void* id, bool complete = false);
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        return Kill(target.Id(), complete);
    }
    static int KillAll(bool complete = false);
    static bool IsTweening(ObjectId target);
    static bool IsTweening(const Object& target);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const void* id);

    // The ease of new tweens (sequences ease linearly). Out-quad until changed.
    static void SetDefaultEase(EaseType ease);
    static EaseType DefaultEase();
};

} // namespace stopgo::platform
