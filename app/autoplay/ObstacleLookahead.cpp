/*
 * Predicts whether the character would touch an obstacle at a given road distance some seconds
 * ahead. Observe has to run each frame before the queries: once a road is available it has Find
 * measure the stretch of road each obstacle can reach, and it then records the obstacles' collider
 * shapes. Hits picks the obstacles whose reach covers the distance, asks Foresee for their shapes
 * at that time and intersects them with a capsule standing on the road. Foresee replays a snapshot
 * from whole periods earlier or carries a steady spin on; an obstacle it cannot foresee blocks its
 * whole reach.
 */
#include "app/autoplay/ObstacleLookahead.h"

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineComputer.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace stopgo::app {

namespace {
using platform::physics::Shape;
using platform::physics::ShapeType;

// The points that bound a shape: a box's corners, a rounded shape's segment ends pushed out by its
// radius along every axis.
std::vector<glm::vec3> Hull(const Shape& shape) {
    std::vector<glm::vec3> points;
    if (shape.type == ShapeType::Box) {
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the signs of x, y and z, so i = 5 (binary 101) is the
            // corner (+, -, +).
            const glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
            points.push_back(shape.p0 + shape.axes * (sign * shape.half));
        }
        return points;
    }
    for (const glm::vec3 end : {shape.p0, shape.p1}) {
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 offset(0.f);
            offset[axis] = shape.radius;
            points.push_back(end + offset);
            points.push_back(end - offset);
        }
    }
    return points;
}

// Moves the shape rigidly about the pivot: positions are taken relative to it, turned and put
// back, while extents and radius stay as they are. Whatever is not a box comes back as a capsule.
Shape Turned(const Shape& shape, const glm::quat& turn, glm::vec3 pivot) {
    const glm::vec3 p0 = pivot + turn * (shape.p0 - pivot);
    if (shape.type == ShapeType::Box) {
        return Shape::Box(p0, glm::mat3_cast(turn) * shape.axes, shape.half);
    }
    return Shape::Capsule(p0, pivot + turn * (shape.p1 - pivot), shape.radius);
}

// The turning part and its axis (world) of the kinds that turn; null for those that slide.
struct Turning {
    platform::Transform* part = nullptr;
    glm::vec3 axis{0.f};
    bool steady = false; // at a constant rate
};

Turning TurningOf(gameplay::ObstacleGeneric& obstacle) {
    // A turn about more than one axis is taken about their sum; the shipped ones turn about one.
    const auto axisOf = [](glm::vec3 angles) {
        // Normalizing a zero vector would give NaN and spoil every reach computed from it, so zero
        // angles fall back to the up axis.
        return glm::length(angles) > 0.f ? glm::normalize(angles) : glm::vec3(0.f, 1.f, 0.f);
    };
    if (auto* spin = dynamic_cast<gameplay::ObstacleType1*>(&obstacle); spin && spin->ObstacleTransform()) {
        platform::Transform* part = spin->ObstacleTransform();
        // The angles are in the part's own frame, so its rotation brings the axis into the world.
        // Turning about that axis leaves it unchanged, which is why measuring it once is enough.
        return {part, part->Rotation() * axisOf(spin->RotateAngle()), true};
    }
    if (auto* swing = dynamic_cast<gameplay::ObstacleType3*>(&obstacle); swing && swing->ObstacleTransform()) {
        // It turns to absolute angles in its parent's frame.
        platform::Transform* part = swing->ObstacleTransform();
        const glm::quat frame = part->Parent() ? part->Parent()->Rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
        // Not steady, as it waits between turns: the axis serves the reach only, and its motion is
        // foreseen from recorded history alone.
        return {part, frame * axisOf(swing->RotateAngle()), false};
    }
    if (auto* spinner = dynamic_cast<gameplay::ObstacleType5*>(&obstacle);
        spinner && spinner->ObstacleTransform()) {
        platform::Transform* part = spinner->ObstacleTransform();
        return {part, part->Rotation() * glm::vec3(0.f, 1.f, 0.f), true};
    }
    return {};
}

// Seconds after which the kind's motion repeats, and the delay before it first moves.
std::pair<float, float> PeriodOf(gameplay::ObstacleGeneric& obstacle) {
    if (auto* spin = dynamic_cast<gameplay::ObstacleType1*>(&obstacle)) {
        return {spin->RotationDuration(), 0.f};
    }
    if (auto* jaws = dynamic_cast<gameplay::ObstacleType2*>(&obstacle)) {
        return {jaws->TimeToRetract() + jaws->TimeToSqueeze() + jaws->TimeToWait(), std::max(jaws->Delay(), 0.f)};
    }
    if (auto* swing = dynamic_cast<gameplay::ObstacleType3*>(&obstacle)) {
        // A cycle is a turn and a wait in each direction: a 1 s turn with a 0.5 s wait repeats
        // after 3 s.
        return {2.f * (swing->RotationDuration() + swing->WaitTime()), 0.f};
    }
    if (auto* wave = dynamic_cast<gameplay::ObstacleType4*>(&obstacle)) {
        const float speed = std::fabs(wave->PhaseShiftSpeed());
        return {speed > 0.f ? 2.f * glm::pi<float>() / speed : 0.f, 0.f};
    }
    if (auto* spinner = dynamic_cast<gameplay::ObstacleType5*>(&obstacle)) {
        const float speed = std::fabs(spinner->RotationSpeed());
        // Degrees per second here, so 90 repeats after 4 s. A zero speed gives period 0, which
        // Foresee takes as having no cycle to replay.
        return {speed > 0.f ? 360.f / speed : 0.f, 0.f};
    }
    return {0.f, 0.f};
}
} // namespace

// _road points into the road's spline and the snapshots describe the obstacles of one run, so both
// are dropped together. Clearing _found makes the next Observe search the scene again.
void ObstacleLookahead::Reset() {
    _found = false;
    _road = nullptr;
    _watched.clear();
}

void ObstacleLookahead::Find(const gameplay::PlayerController& player) {
    const platform::SplineComputer* computer = player.Road();
    // _found stays false without a road, so the search is repeated on the next Observe.
    if (!computer) {
        return;
    }
    _road = &computer->GetSpline();
    _found = true;
    const float pad = kCharacterRadius + kMargin;
    for (gameplay::ObstacleGeneric* obstacle :
         platform::SceneManager::FindObjectsOfType<gameplay::ObstacleGeneric>()) {
        Watched watched;
        watched.obstacle = obstacle;
        std::vector<platform::Collider*> colliders;
        obstacle->GetGameObject().GetComponentsInChildren(colliders, true);
        for (platform::Collider* collider : colliders) {
            const auto* ref = collider->GetGameObject().GetComponent<gameplay::ObstacleRef>();
            // A collider counts only when its ObstacleRef leads back to this obstacle; other
            // colliders below it affect neither the reach nor the snapshots.
            if (ref && ref->Obstacle() == obstacle) {
                watched.parts.push_back({collider});
            }
        }
        if (watched.parts.empty()) {
            continue;
        }
        // The reach: every place along the road a part can come to. A turning part's corners run on
        // circles about the axis; a sliding part moves across the road, never along it.
        const glm::vec3 root = obstacle->GetGameObject().GetTransform().Position();
        const platform::SplineSample at = _road->Project(root);
        // Offsets are measured along the road's direction at the obstacle's root, which treats the
        // road as straight over the obstacle's extent.
        const glm::vec3 along = at.forward;
        const Turning turning = TurningOf(*obstacle);
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Part& part : watched.parts) {
            for (const glm::vec3 corner : Hull(part.collider.Get()->WorldShape())) {
                float centre = glm::dot(corner - root, along);
                float radius = 0.f;
                if (turning.part) {
                    const glm::vec3 pivot = turning.part->Position();
                    const glm::vec3 offset = corner - pivot;
                    const glm::vec3 onAxis = glm::dot(offset, turning.axis) * turning.axis;
                    // The share of a circle's radius that points along the road: 1 for an axis
                    // square to the road, 0 for one parallel to it. A corner 2 units off a
                    // vertical axis on a level road thus sweeps from centre - 2 to centre + 2.
                    const float across = glm::length(along - glm::dot(along, turning.axis) * turning.axis);
                    centre = glm::dot(pivot + onAxis - root, along);
                    radius = glm::length(offset - onAxis) * across;
                }
                low = std::min(low, centre - radius);
                high = std::max(high, centre + radius);
            }
        }
        watched.reachFrom = at.distance + low - pad;
        watched.reachTo = at.distance + high + pad;
        const auto [period, delay] = PeriodOf(*obstacle);
        // A period that does not fit in the kept history becomes 0, since the snapshot a cycle
        // back could already have been erased when it is needed.
        watched.period = period > 0.f && period < kHistorySeconds ? period : 0.f;
        // Snapshots from before the delay has passed show the obstacle waiting to start, not a
        // part of its cycle, so they must not be replayed.
        watched.repeatsFrom = _now + delay;
        if (turning.steady) {
            watched.spinning = turning.part;
        }
        _watched.push_back(std::move(watched));
    }
}

void ObstacleLookahead::Record(Watched& watched, double now, float dt) {
    Snapshot snapshot;
    snapshot.time = now;
    for (const Part& part : watched.parts) {
        const platform::Collider* collider = part.collider.Get();
        const bool present =
            collider && collider->Enabled() && collider->GetGameObject().ActiveInHierarchy();
        // An absent part still gets an entry, which keeps both arrays in step with watched.parts;
        // the flag stops its blank shape from being used.
        snapshot.present.push_back(present ? 1 : 0);
        snapshot.shapes.push_back(present ? collider->WorldShape() : Shape{});
    }
    auto& history = watched.history;
    history.push_back(std::move(snapshot));
    // Snapshots are appended in time order, so the stale ones form a prefix. The one just added
    // carries the current time and is kept.
    const auto stale = std::find_if(history.begin(), history.end(),
                                    [&](const Snapshot& s) { return s.time >= now - kHistorySeconds; });
    history.erase(history.begin(), stale);

    // A frame with no simulated time gives no rate, and dividing by dt would fail.
    if (platform::Transform* part = watched.spinning.Get(); part && dt > 0.f) {
        const glm::quat rotation = part->Rotation();
        if (watched.history.size() > 1) {
            glm::quat turn = rotation * glm::inverse(watched.lastRotation);
            // q and -q are the same rotation; a non-negative w picks the shorter way round, so a
            // measured turn of 350 degrees is read as 10 degrees the other way.
            if (turn.w < 0.f) {
                turn = -turn;
            }
            // Rounding can push w just past 1, where acos returns NaN.
            const float angle = 2.f * std::acos(std::clamp(turn.w, -1.f, 1.f));
            const glm::vec3 axis(turn.x, turn.y, turn.z);
            // A part that did not turn has no axis to normalize, so the identity stands for no
            // spin. Otherwise the step is scaled to one second: 1.5 degrees in 1/60 s becomes 90
            // degrees.
            watched.turnPerSecond = glm::length(axis) > 1e-6f
                                        ? glm::angleAxis(angle / dt, glm::normalize(axis))
                                        : glm::quat(1.f, 0.f, 0.f, 0.f);
            watched.turnKnown = true;
        }
        watched.lastRotation = rotation;
    }
}

void ObstacleLookahead::Observe(const gameplay::PlayerController& player) {
    const float dt = platform::Time::DeltaTime();
    // Set before Find, which bases repeatsFrom on it. Obstacles found in this call also get their
    // first snapshot in it.
    _now = platform::Time::TimeSinceStart();
    if (!_found) {
        Find(player);
    }
    for (Watched& watched : _watched) {
        if (watched.obstacle.Get()) {
            Record(watched, _now, dt);
        }
    }
}

// Fills out with the shapes expected in `ahead` seconds. True with an empty out means that no part
// is present then; false means that the motion is not known yet, and callers must keep the two
// apart.
bool ObstacleLookahead::Foresee(const Watched& watched, float ahead, std::vector<Shape>& out) const {
    out.clear();
    const auto& history = watched.history;
    if (history.empty()) {
        return false;
    }
    const auto take = [&](const Snapshot& snapshot) {
        for (std::size_t i = 0; i < snapshot.shapes.size(); ++i) {
            if (snapshot.present[i]) {
                out.push_back(snapshot.shapes[i]);
            }
        }
    };
    if (ahead <= 0.f) {
        take(history.back());
        return true;
    }
    if (watched.period > 0.f) {
        // Steps back by whole periods until the moment is no later than now. With _now = 10, a
        // period of 2 and ahead = 3, two cycles give then = 9, which lies within the last period.
        const double cycles = std::ceil(ahead / watched.period);
        const double then = _now + ahead - cycles * watched.period;
        if (then >= watched.repeatsFrom && then >= history.front().time) {
            const auto after = std::lower_bound(history.begin(), history.end(), then,
                                                [](const Snapshot& s, double t) { return s.time < t; });
            auto nearest = after == history.end() ? history.end() - 1 : after;
            // lower_bound gives the first snapshot at or after the moment; the one before it wins
            // when closer. For 9.005 between snapshots at 9.00 and 9.02, that is 9.00.
            if (after != history.begin() && after != history.end() &&
                then - (after - 1)->time < after->time - then) {
                nearest = after - 1;
            }
            // A gap in the recording can leave even the nearest snapshot too far off to stand for
            // this moment, so the search goes on to the spin below.
            if (std::fabs(nearest->time - then) < 0.05) {
                take(*nearest);
                return true;
            }
        }
    }
    // Needs only a measured rate, so a spinner can be foreseen before a whole cycle has been
    // recorded. Kinds without a steady spin get false here.
    if (const platform::Transform* part = watched.spinning.Get(); part && watched.turnKnown) {
        // A steady spin carried on: the turn per second raised to the seconds ahead.
        const float angle = glm::angle(watched.turnPerSecond) * ahead;
        // At 90 degrees per second, 0.5 s ahead turns the latest shapes by 45 degrees.
        const glm::quat turn = glm::angleAxis(angle, glm::axis(watched.turnPerSecond));
        const glm::vec3 pivot = part->Position();
        const Snapshot& last = history.back();
        for (std::size_t i = 0; i < last.shapes.size(); ++i) {
            if (last.present[i]) {
                out.push_back(Turned(last.shapes[i], turn, pivot));
            }
        }
        return true;
    }
    return false;
}

// Ignores time: a character at rest inside a reach could be touched later, whatever the obstacle
// is doing now. Both ends count as inside, as in Hits.
bool ObstacleLookahead::InReach(float distance) const {
    return std::any_of(_watched.begin(), _watched.end(), [distance](const Watched& w) {
        return w.obstacle.Get() && distance >= w.reachFrom && distance <= w.reachTo;
    });
}

bool ObstacleLookahead::Hits(float distance, float ahead) const {
    if (!_road) {
        return false;
    }
    bool sampled = false;
    Shape character;
    for (const Watched& watched : _watched) {
        if (!watched.obstacle.Get() || distance < watched.reachFrom || distance > watched.reachTo) {
            continue;
        }
        if (!Foresee(watched, ahead, _scratch)) {
            return true; // not foreseen yet: in the way over its whole reach
        }
        // The character's capsule depends on the distance alone, so the road is evaluated at most
        // once per call, and not at all when no reach covers the distance.
        if (!sampled) {
            const platform::SplineSample at = _road->EvaluateAtDistance(distance);
            // The segment ends sit one radius in from the feet and the head, so the rounded ends
            // meet the road and the full height. The margin then widens the capsule on every side,
            // as the pad did for the reach.
            character = Shape::Capsule(at.position + at.up * kCharacterRadius,
                                       at.position + at.up * (kCharacterHeight - kCharacterRadius),
                                       kCharacterRadius + kMargin);
            sampled = true;
        }
        // _scratch is shared by all calls and refilled for each obstacle, so its shapes must be
        // tested before the next Foresee.
        for (const Shape& shape : _scratch) {
            if (platform::physics::Intersect(character, shape)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace stopgo::app
