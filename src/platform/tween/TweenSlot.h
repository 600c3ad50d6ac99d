#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PathOptions.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenPath.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace stopgo::platform {

// What a tween drives. Every value travels as a vec4 (a float in x, a quaternion as x, y, z, w).
enum class TweenKind : std::uint8_t {
    Value,     // start + (end - start) x eased progress
    Alpha,     // the w of a colour read back each step, so its rgb may change meanwhile
    Rotation,  // a quaternion, see RotateMode
    Vibration, // start + a punch or shake offset
    Path,      // a point on a Catmull-Rom path
    Sequence,  // a timeline of child tweens and callbacks
};

// One entry of a sequence's timeline: a child tween, or a callback when child is null.
struct SequenceItem {
    float at = 0.f;
    TweenId child;
    std::function<void()> callback;
};

// The pool's record of one tween or sequence. Internal to the tween library.
struct TweenSlot {
    std::uint32_t index = 0; // own place in the pool, fixed
    std::uint32_t generation = 1;
    std::uint32_t epoch = 0; // bumped by Restart, Rewind and Complete, so a running update stops
    bool alive = false;
    bool killed = false; // ended; released once no update of it is running
    int busy = 0;        // updates and control calls of it in progress
    TweenKind kind = TweenKind::Value;

    // Timeline. position counts from the creation or restart, delay included.
    float delay = 0.f;
    float duration = 0.f; // one loop
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseType ease = EaseType::Linear;
    double position = 0.0;
    bool playing = true;
    bool unscaled = false;
    bool relative = false;
    bool touched = false;     // position was applied at least once (a nested tween reached)
    bool valuesReady = false; // start and end resolved (at the first start, or by From)
    bool startFired = false;
    bool reachedEnd = false;
    std::uint32_t parent = 0; // slot index of the owning sequence; 0 at top level

    ObjectId target; // kill-by-target key; the tween ends silently once this object is destroyed
    const void* id = nullptr;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
    int dims = 4; // components a Value tween uses; From(float) fills these
    glm::vec4 start{0.f};
    glm::vec4 end{0.f}; // as given until resolved; Rotation: the end quaternion once resolved
    glm::vec3 startEuler{0.f};
    glm::vec3 endEuler{0.f}; // Rotation: the given angles
    RotateMode rotateMode = RotateMode::Shortest;

    std::vector<glm::vec3> waypoints; // Vibration offsets; Path points as given
    TweenPath path;
    PathOptions pathOptions;
    Ref<Transform> pathTransform; // turned along the path when orienting

    std::vector<SequenceItem> items; // by start time, ties in insertion order
    double seqTime = -1.0;           // last applied time of the timeline; below 0 before it starts
    float lastInsertAt = 0.f;        // where Join places the next child
};

} // namespace stopgo::platform
