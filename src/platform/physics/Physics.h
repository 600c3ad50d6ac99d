#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace stopgo::platform {

class Collider;

// Whether a query sees trigger colliders: as Physics::QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The 3D physics of the scene, as the engine's static physics API: gravity, the layer collision
// matrix, overlap and ray queries, and the fixed step.
//
// Queries read every collider's transform as it stands at the moment of the query (no wait for the
// next step), and cost one shape per collider in the mask. Results are transient pointers.
//
// Simulate(step) runs one fixed step: dynamic bodies integrate and are pushed out of solid colliders,
// then trigger overlaps are compared with the previous step and OnTriggerEnter/OnTriggerExit are
// delivered. Contacts are swept: whatever moved since the step before (a kinematic body set along by
// game code, a moving trigger, a falling body) is tested along its way there, not only where it
// stands, so a thin part crossed within one step enters then (and exits at the next step). A jump
// that is a placement is marked with Collider::MarkTeleported. A pair reports only when at least one
// side is a trigger and at least one side has a Rigidbody (kinematic or not), and its layers collide;
// ignoring a layer pair ends its overlaps with an exit at the next step. Disabling or destroying a
// collider ends its overlaps without an exit.
class Physics {
public:
    static constexpr LayerMask kAllLayers = LayerMask(0xFFFFFFFFu);
    // Every layer but "Ignore Raycast" (2).
    static constexpr LayerMask kDefaultRaycastLayers = LayerMask(~(1u << 2));
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Default (0, -9.81, 0).
    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);

    // The layer collision matrix (symmetric); every pair collides at start-up. Layers are 0..31.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Whether queries see triggers by default (true at start-up).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Whether a sphere overlaps any collider of the mask.
    static bool CheckSphere(glm::vec3 center, float radius, LayerMask mask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Replaces results with the colliders of the mask that overlap the sphere (in no particular order);
    // returns their count.
    static std::size_t OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                     std::vector<Collider*>& results,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                         LayerMask mask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::size_t OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                  LayerMask mask, std::vector<Collider*>& results,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A capsule between the centres of its two end spheres.
    static bool CheckCapsule(glm::vec3 start, glm::vec3 end, float radius,
                             LayerMask mask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest hit along a ray within maxDistance; a collider the ray starts inside is not hit.
    // A zero direction hits nothing.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                        RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first, replacing hits; returns the count.
    static std::size_t RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                  std::vector<RaycastHit>& hits,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit into the buffer, nearest first; returns how many were written.
    static std::size_t RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       LayerMask mask, std::span<RaycastHit> hits,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One fixed step of the given length (seconds); the engine calls it from its fixed phase.
    // Calling it from a trigger callback is logged and ignored.
    static void Simulate(float step);

    // Diagnostics: registered (active and enabled) colliders and bodies, and trigger pairs overlapping.
    static std::size_t ColliderCount();
    static std::size_t BodyCount();
    static std::size_t TriggerOverlapCount();
};

} // namespace stopgo::platform
