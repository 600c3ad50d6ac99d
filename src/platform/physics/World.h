#pragma once

#include "platform/physics/Shape.h"
#include "platform/physics/TriggerTracker.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace stopgo::platform {
class Collider;
class Rigidbody;
} // namespace stopgo::platform

namespace stopgo::platform::physics {

// The one physics scene behind `Physics`: the registry of active colliders and bodies, the settings,
// and the fixed step. Steady state allocates nothing: every per-step buffer is kept and reused.
class World {
public:
    static World& Instance();
    // False once the instance is gone at process exit (components destroyed later must not touch it).
    static bool IsAlive();

    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t TriggerOverlapCount() const { return _tracker.OverlapCount(); }

    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 gravity) { _gravity = gravity; }
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // One fixed step: integrate, resolve contacts, then deliver trigger events. A trigger pair counts
    // as touching in a step when its shapes meet anywhere on their way from the step before to now
    // (MeetWhileMoving), so a fast or stalled mover never passes through a thin part unnoticed.
    void Step(float dt);
    // Back to the start-up state (settings and registry); used between tests.
    void Reset();

private:
    World();

    struct Proxy {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        Shape shape;
        Aabb sweep; // the shape's bounds grown by its motion over the step
        std::size_t nextInBody = 0;
        int layer = 0;
        bool dynamic = false;
        bool trigger = false;
        bool moved = false; // its shape changed since the step before, where it also took part
    };
    using PairList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    void RefreshAttachments();
    Rigidbody* FindBody(const Collider& collider) const;
    void IntegrateVelocities(float dt);
    void BuildProxies(float dt);
    void SortProxies();
    void FindPairs();
    void MoveBodies(float h);
    void SolveContacts();
    void ShiftBody(Rigidbody& body, glm::vec3 delta);
    void WriteShiftedBodies();
    void RebuildBodyShapes(Rigidbody& body);
    void DetectTriggers();
    void RecordStepShapes();

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    glm::vec3 _gravity{0.f, -9.81f, 0.f};
    std::array<std::uint32_t, 32> _collisionMasks{};
    bool _queriesHitTriggers = true;

    std::uint64_t _stepCount = 0;
    bool _stepping = false;
    bool _allAttachmentsDirty = false;
    bool _orderDirty = true;
    int _sweepAxis = 0;
    std::vector<Proxy> _proxies;
    std::vector<std::uint32_t> _order;
    // FindPairs' scratch, kept to avoid allocating per step: places in _order of the proxies with a
    // body and of those without, and the candidate pairs as pairs of places.
    std::vector<std::uint32_t> _bodiedPlaces;
    std::vector<std::uint32_t> _staticPlaces;
    PairList _candidates;
    PairList _contactPairs;
    PairList _triggerPairs;
    TriggerTracker _tracker;
};

} // namespace stopgo::platform::physics
