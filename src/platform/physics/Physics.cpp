/*
 * Answers overlap and ray queries by brute force over the World's registered colliders, and passes
 * settings, stepping and counts on to the World singleton. Each query builds a probe shape or a
 * unit ray, lets ForEachCandidate filter colliders by layer and trigger setting, and runs the
 * exact geometry test on those left. The public methods differ mainly in what their callback
 * keeps: a flag, a list, the nearest hit or a sorted buffer. Nothing is cached between queries.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
using physics::World;

bool SeesTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && World::Instance().QueriesHitTriggers());
}

// Calls fn(collider, shape) for each registered collider the query may see; fn returns false to stop.
template <class Fn> void ForEachCandidate(LayerMask mask, QueryTriggerInteraction triggers, Fn&& fn) {
    // Resolved once, so the same trigger rule holds for the whole query.
    const bool seeTriggers = SeesTriggers(triggers);
    for (Collider* c : World::Instance().Colliders()) {
        // Filtering comes before WorldShape(), so a collider that is masked out costs no shape.
        if (!mask.Contains(c->Layer()) || (c->IsTrigger() && !seeTriggers)) {
            continue;
        }
        if (!fn(*c, c->WorldShape())) {
            return;
        }
    }
}

bool Check(const physics::Shape& probe, LayerMask mask, QueryTriggerInteraction triggers) {
    bool found = false;
    ForEachCandidate(mask, triggers, [&](Collider&, const physics::Shape& shape) {
        found = physics::Intersect(probe, shape);
        // Returning false at the first overlap ends the walk, so found cannot be overwritten by a
        // later miss.
        return !found;
    });
    return found;
}

std::size_t Overlap(const physics::Shape& probe, LayerMask mask, std::vector<Collider*>& results,
                    QueryTriggerInteraction triggers) {
    results.clear();
    ForEachCandidate(mask, triggers, [&](Collider& c, const physics::Shape& shape) {
        if (physics::Intersect(probe, shape)) {
            results.push_back(&c);
        }
        return true;
    });
    return results.size();
}

bool ValidRadius(float radius, const char* query) {
    // NaN fails the first comparison and infinity the second; a radius of 0 is accepted and probes
    // a point.
    if (radius >= 0.f && std::isfinite(radius)) {
        return true;
    }
    Log::Error(std::string("[Physics] ") + query + ": radius must be 0 or more");
    return false;
}

physics::Shape BoxProbe(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation) {
    // mat3_cast gives a pure rotation only for a unit quaternion, hence the normalize. A negative
    // half extent describes the same box as its positive value.
    return physics::Shape::Box(center, glm::mat3_cast(glm::normalize(orientation)), glm::abs(halfExtents));
}

// Calls fn(hit) for every collider the ray hits; false when the ray is degenerate.
template <class Fn>
bool CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
             QueryTriggerInteraction triggers, Fn&& fn) {
    const float len = glm::length(direction);
    // The comparisons are negated so that NaN is rejected too. An infinite maxDistance passes, as
    // kInfinity needs.
    if (!(len > 1e-6f) || !(maxDistance >= 0.f)) {
        return false;
    }
    // RayCast requires a unit direction, and dividing here also keeps distances in world units:
    // from the origin along (0, 0, 2), a surface at z = 10 is reported at distance 10, not 5.
    const glm::vec3 dir = direction / len;
    ForEachCandidate(mask, triggers, [&](Collider& c, const physics::Shape& shape) {
        if (auto hit = physics::RayCast(shape, origin, dir, maxDistance)) {
            fn(RaycastHit{origin + dir * hit->distance, hit->normal, hit->distance, &c});
        }
        return true;
    });
    return true;
}
} // namespace

glm::vec3 Physics::Gravity() {
    return World::Instance().Gravity();
}

void Physics::SetGravity(glm::vec3 gravity) {
    World::Instance().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The World stores whether two layers collide, the opposite of ignore, so the flag is inverted
    // here and again in GetIgnoreLayerCollision.
    World::Instance().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !World::Instance().LayersCollide(layerA, layerB);
}

bool Physics::QueriesHitTriggers() {
    return World::Instance().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    World::Instance().SetQueriesHitTriggers(hit);
}

bool Physics::CheckSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    return ValidRadius(radius, "CheckSphere") &&
           Check(physics::Shape::Sphere(center, radius), mask, triggers);
}

std::size_t Physics::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                   std::vector<Collider*>& results, QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius, "OverlapSphere")) {
        // A rejected radius still empties the list, so the caller does not read colliders left
        // from an earlier query.
        results.clear();
        return 0;
    }
    return Overlap(physics::Shape::Sphere(center, radius), mask, results, triggers);
}

bool Physics::CheckBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask mask,
                       QueryTriggerInteraction triggers) {
    return Check(BoxProbe(center, halfExtents, orientation), mask, triggers);
}

std::size_t Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                LayerMask mask, std::vector<Collider*>& results,
                                QueryTriggerInteraction triggers) {
    return Overlap(BoxProbe(center, halfExtents, orientation), mask, results, triggers);
}

bool Physics::CheckCapsule(glm::vec3 start, glm::vec3 end, float radius, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    return ValidRadius(radius, "CheckCapsule") &&
           Check(physics::Shape::Capsule(start, end, radius), mask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    bool found = false;
    CastRay(origin, direction, maxDistance, mask, triggers, [&](const RaycastHit& h) {
        // Colliders arrive in registration-list order, not by distance, so each hit is compared
        // with the best so far. On equal distances the first one met stays, and hit is left
        // untouched when nothing is hit.
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
        }
    });
    return found;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    RaycastHit unused;
    return Raycast(origin, direction, maxDistance, mask, unused, triggers);
}

std::size_t Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                std::vector<RaycastHit>& hits, QueryTriggerInteraction triggers) {
    // Cleared before the cast, so a degenerate ray also leaves an empty list.
    hits.clear();
    CastRay(origin, direction, maxDistance, mask, triggers, [&](const RaycastHit& h) { hits.push_back(h); });
    // A stable sort keeps hits at equal distance in the order the World lists their colliders.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits.size();
}

std::size_t Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                     std::span<RaycastHit> hits, QueryTriggerInteraction triggers) {
    std::size_t count = 0;
    // The callback below reads hits[count - 1] once the buffer is full, which needs at least one
    // slot.
    if (hits.empty()) {
        return 0;
    }
    // Keep the buffer sorted and hold only the nearest hits that fit.
    CastRay(origin, direction, maxDistance, mask, triggers, [&](const RaycastHit& h) {
        if (count == hits.size() && h.distance >= hits[count - 1].distance) {
            return;
        }
        // While there is room the buffer grows by one slot; once full, the farthest hit is
        // overwritten. With two slots holding 3 and 7, a hit at 5 replaces the 7, while a hit at 1
        // moves the 3 into the second slot and takes the first.
        std::size_t i = count < hits.size() ? count++ : count - 1;
        while (i > 0 && hits[i - 1].distance > h.distance) {
            hits[i] = hits[i - 1];
            --i;
        }
        hits[i] = h;
    });
    return count;
}

void Physics::Simulate(float step) {
    World::Instance().Step(step);
}

std::size_t Physics::ColliderCount() {
    return World::Instance().Colliders().size();
}

std::size_t Physics::BodyCount() {
    return World::Instance().BodyCount();
}

std::size_t Physics::TriggerOverlapCount() {
    return World::Instance().TriggerOverlapCount();
}

} // namespace stopgo::platform
