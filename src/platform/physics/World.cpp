/*
 * Simulates rigid bodies over a registry of colliders and bodies. A step integrates velocities,
 * copies each collider into a proxy, finds candidate pairs by sorting swept bounds along one axis,
 * then moves bodies and solves contacts in one to four substeps before it tests triggers. During
 * the substeps a body's step position, its proxy shapes and its transform describe the same
 * placement, so code that shifts one must bring the others along. Trigger callbacks run last,
 * after the step has finished with its proxies.
 */
#include "platform/physics/World.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Pose.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stopgo::platform::physics {

namespace {
// Trivially destructible, so it can still be read after the world itself is gone at process exit.
bool g_worldAlive = false;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr float kSweepMargin = 0.01f;      // keeps pairs found before the solver nudges bodies
constexpr float kSlop = 0.005f;            // resting penetration left alone, so stacks do not jitter
constexpr int kSolverIterations = 4;       // enough for short stacks of boxes
constexpr int kMaxSubsteps = 4;            // fast bodies move in up to four parts per step...
constexpr float kMaxSubstepTravel = 0.25f; // ...of at most this distance, so they do not tunnel
constexpr float kMaxAngularSpeed = 50.f;   // rad/s

// Lowers the flag on every way out of the step, an exception from a callback included.
struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
};
} // namespace

World& World::Instance() {
    static World world;
    // Constructed after the world and therefore destroyed before it, so the hook does not outlast
    // the object its function uses.
    static StaticResetHook hook{[] { Instance().Reset(); }};
    return world;
}

bool World::IsAlive() {
    return g_worldAlive;
}

World::World() {
    _collisionMasks.fill(~0u);
    g_worldAlive = true;
}

World::~World() {
    g_worldAlive = false;
}

void World::Reset() {
    // Colliders and bodies outlive the lists, so their indices are cleared too; with an old index
    // left in place, a later Add would take them for registered and return.
    for (Collider* c : _colliders) {
        c->_worldIndex = Collider::kNotRegistered;
        c->_body = nullptr;
    }
    for (Rigidbody* b : _bodies) {
        b->_worldIndex = Rigidbody::kNotRegistered;
    }
    _colliders.clear();
    _bodies.clear();
    _gravity = {0.f, -9.81f, 0.f};
    _collisionMasks.fill(~0u);
    _queriesHitTriggers = true;
    _stepping = false;
    _allAttachmentsDirty = false;
    _orderDirty = true;
    _proxies.clear();
    _order.clear();
    _contactPairs.clear();
    _triggerPairs.clear();
    _tracker.Clear();
}

// --- registry ---

void World::Add(Collider& collider) {
    if (collider._worldIndex != Collider::kNotRegistered) {
        return;
    }
    collider._worldIndex = _colliders.size();
    collider._body = nullptr;
    collider._bodyDirty = true;
    // Coming back (a pooled object reused elsewhere) is a placement, not a way travelled.
    collider._stepIndex = Collider::kNoStep;
    _colliders.push_back(&collider);
    _orderDirty = true;
}

void World::Remove(Collider& collider) {
    const std::size_t index = collider._worldIndex;
    // The slot must really hold this collider, so removing an unregistered one leaves the list
    // alone. The last entry fills the gap, which avoids shifting the rest but changes what an
    // index means, hence the dirty order. If the collider is itself the last entry, the index
    // written here is overwritten below.
    if (index < _colliders.size() && _colliders[index] == &collider) {
        Collider* last = _colliders.back();
        _colliders[index] = last;
        last->_worldIndex = index;
        _colliders.pop_back();
        _orderDirty = true;
    }
    collider._worldIndex = Collider::kNotRegistered;
    collider._body = nullptr;
    // The tracker's pairs hold raw pointers to colliders, so they must go when the collider
    // leaves.
    _tracker.Forget(collider);
}

void World::Add(Rigidbody& body) {
    if (body._worldIndex != Rigidbody::kNotRegistered) {
        return;
    }
    body._worldIndex = _bodies.size();
    _bodies.push_back(&body);
    // A new body may sit between a collider and the body it is attached to now, so every
    // attachment is looked up again at the next step.
    _allAttachmentsDirty = true;
}

void World::Remove(Rigidbody& body) {
    const std::size_t index = body._worldIndex;
    if (index >= _bodies.size() || _bodies[index] != &body) {
        body._worldIndex = Rigidbody::kNotRegistered;
        return;
    }
    Rigidbody* last = _bodies.back();
    _bodies[index] = last;
    last->_worldIndex = index;
    _bodies.pop_back();
    body._worldIndex = Rigidbody::kNotRegistered;
    // Its colliders may now belong to a body further up; none may keep pointing at this one.
    for (Collider* c : _colliders) {
        if (c->_body == &body) {
            c->_body = nullptr;
        }
    }
    _allAttachmentsDirty = true;
}

Rigidbody* World::FindBody(const Collider& collider) const {
    if (_bodies.empty()) {
        return nullptr;
    }
    // The walk starts at the collider's own object and goes up, so the nearest registered body
    // wins. Each level scans all bodies, which is why results are cached in _body and refreshed
    // only when marked dirty.
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        const GameObject* object = &t->GetGameObject();
        for (Rigidbody* body : _bodies) {
            if (&body->GetGameObject() == object) {
                return body;
            }
        }
    }
    return nullptr;
}

void World::RefreshAttachments() {
    for (Collider* c : _colliders) {
        if (_allAttachmentsDirty || c->_bodyDirty) {
            c->_body = FindBody(*c);
            c->_bodyDirty = false;
        }
    }
    _allAttachmentsDirty = false;
}

// --- settings ---

bool World::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return false;
    }
    return (_collisionMasks[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

void World::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("[Physics] layer collision " + std::to_string(a) + "/" + std::to_string(b) +
                   ": layers are 0..31; ignored");
        return;
    }
    // Both rows are written, so LayersCollide gives the same answer whichever layer comes first.
    auto set = [collide](std::uint32_t& mask, int bit) {
        mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
    };
    set(_collisionMasks[static_cast<std::size_t>(a)], b);
    set(_collisionMasks[static_cast<std::size_t>(b)], a);
}

// --- the step ---

void World::Step(float dt) {
    if (_stepping) {
        Log::Error("[Physics] Simulate called from inside a physics step or its callbacks; ignored");
        return;
    }
    // Refuses NaN along with zero and negative steps.
    if (!(dt > 0.f)) {
        return;
    }
    _stepping = true;
    const ClearFlag clear{_stepping};

    // Counted even when there are no bodies, so a shape recorded before such a step no longer
    // passes as the previous step's in BuildProxies.
    ++_stepCount;
    RefreshAttachments();
    _tracker.BeginStep();
    // Without bodies nothing moves and no trigger pair qualifies; the tracker still ends old overlaps.
    if (!_bodies.empty()) {
        IntegrateVelocities(dt);
        BuildProxies(dt);
        FindPairs();
        float maxTravel = 0.f;
        for (Rigidbody* b : _bodies) {
            if (!b->_isKinematic) {
                maxTravel = std::max(maxTravel, glm::length(b->_velocity) * dt);
            }
        }
        // With a top speed of 12 and dt 0.05 the travel is 0.6, so 2.4 rounds up to 3 parts of 0.2
        // each. A world at rest still gets one part, so its contacts are solved; beyond a travel
        // of 1 the count stays at four and the parts grow longer.
        const int substeps =
            std::clamp(static_cast<int>(std::ceil(maxTravel / kMaxSubstepTravel)), 1, kMaxSubsteps);
        const float h = dt / static_cast<float>(substeps);
        for (int s = 0; s < substeps; ++s) {
            MoveBodies(h);
            SolveContacts();
        }
        DetectTriggers();
        // Comes after the trigger test, which still reads the previous step's shapes that this
        // overwrites.
        RecordStepShapes();
    }
    _tracker.EndStep();
    _tracker.Deliver();
}

void World::IntegrateVelocities(float dt) {
    for (Rigidbody* b : _bodies) {
        if (b->_isKinematic) {
            continue;
        }
        const float invMass = 1.f / b->_mass;
        // Forces and accelerations are scaled by dt, while velocity changes go in whole: a force
        // of 10 on a mass of 2 over 0.02 s adds 0.1.
        glm::vec3 v =
            b->_velocity + b->_velocityChange +
            (b->_force * invMass + b->_acceleration + (b->_useGravity ? _gravity : glm::vec3(0.f))) * dt;
        // Dividing slows the body but cannot turn it round: drag 100 at dt 0.02 divides by 3,
        // where multiplying by 1 - drag * dt would give a factor of -1.
        v /= 1.f + b->_drag * dt;
        glm::vec3 w = b->_angularVelocity + b->_angularVelocityChange +
                      (b->_torque * invMass + b->_angularAcceleration) * dt;
        w /= 1.f + b->_angularDrag * dt;
        if (const float speed = glm::length(w); speed > kMaxAngularSpeed) {
            w *= kMaxAngularSpeed / speed;
        }
        // Applied after every contribution is in, so neither gravity nor a force can leave speed
        // on a frozen axis.
        b->ApplyConstraints(v, w);
        b->_velocity = v;
        b->_angularVelocity = w;
        b->_force = b->_acceleration = b->_velocityChange = glm::vec3(0.f);
        b->_torque = b->_angularAcceleration = b->_angularVelocityChange = glm::vec3(0.f);
        // Starting from the transform takes in any placement made since the last step.
        const Pose pose = WorldPose(b->GetTransform());
        b->_stepPosition = pose.position;
        b->_stepRotation = pose.rotation;
        b->_stepShifted = false;
    }
}

void World::BuildProxies(float dt) {
    _proxies.resize(_colliders.size());
    // Each body's colliders form a chain through nextInBody, rebuilt here every step by adding at
    // the front; kNone ends it.
    for (Rigidbody* b : _bodies) {
        b->_firstProxy = kNone;
    }
    glm::vec3 sum(0.f);
    glm::vec3 sumSq(0.f);
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider* c = _colliders[i];
        Proxy& p = _proxies[i];
        p.collider = c;
        p.body = c->_body;
        p.dynamic = p.body && !p.body->_isKinematic;
        p.trigger = c->_isTrigger;
        p.layer = c->Layer();
        p.shape = c->WorldShape();
        p.nextInBody = kNone;
        if (p.body) {
            p.nextInBody = p.body->_firstProxy;
            p.body->_firstProxy = i;
        }
        Aabb sweep = p.shape.bounds;
        const bool tookPart = c->_stepIndex + 1 == _stepCount;
        // Only a collider that took part in the step before has a start shape to sweep from. One
        // that is new this step is tested where it stands.
        p.moved = tookPart && (p.dynamic || c->_shapeVersion != c->_stepShapeVersion);
        if (p.moved) {
            sweep = SweptBounds(c->_stepShape, p.shape);
        }
        if (p.dynamic) {
            // The bounds must cover the coming motion as well as the past one, because pairs are
            // searched once per step and the substeps reuse them.
            const glm::vec3 travel = p.body->_velocity * dt;
            sweep.min = glm::min(sweep.min, sweep.min + travel);
            sweep.max = glm::max(sweep.max, sweep.max + travel);
        }
        p.sweep = sweep.Expanded(kSweepMargin);
        const glm::vec3 centre = (p.sweep.min + p.sweep.max) * 0.5f;
        sum += centre;
        sumSq += centre * centre;
    }
    // Sweep along the axis the colliders spread most on (a road along Z sorts by Z).
    if (!_proxies.empty()) {
        const float n = static_cast<float>(_proxies.size());
        // Mean of the squares minus the square of the mean: centres at 0, 10 and 20 give 166.7 -
        // 100 = 66.7.
        const glm::vec3 variance = sumSq / n - (sum / n) * (sum / n);
        int axis = 0;
        if (variance.y > variance[axis]) {
            axis = 1;
        }
        if (variance.z > variance[axis]) {
            axis = 2;
        }
        if (axis != _sweepAxis) {
            _sweepAxis = axis;
            // An order sorted along another axis is no good start for the insertion sort, so the
            // next sort is a full one.
            _orderDirty = true;
        }
    }
}

void World::SortProxies() {
    const int axis = _sweepAxis;
    auto key = [this, axis](std::uint32_t i) { return _proxies[i].sweep.min[axis]; };
    // After colliders come or go, the stored indices may stand for other colliders, so the order
    // is rebuilt from scratch.
    if (_orderDirty || _order.size() != _proxies.size()) {
        _order.resize(_proxies.size());
        std::iota(_order.begin(), _order.end(), 0u);
        std::sort(_order.begin(), _order.end(),
                  [&](std::uint32_t l, std::uint32_t r) { return key(l) < key(r); });
        _orderDirty = false;
        return;
    }
    // Insertion sort: the order of the previous step is nearly right.
    for (std::size_t i = 1; i < _order.size(); ++i) {
        const std::uint32_t value = _order[i];
        const float k = key(value);
        std::size_t j = i;
        while (j > 0 && key(_order[j - 1]) > k) {
            _order[j] = _order[j - 1];
            --j;
        }
        _order[j] = value;
    }
}

void World::FindPairs() {
    SortProxies();
    _contactPairs.clear();
    _triggerPairs.clear();
    _candidates.clear();
    const int axis = _sweepAxis;
    const auto minOf = [&](std::uint32_t place) { return _proxies[_order[place]].sweep.min[axis]; };
    // Two colliders without a body never pair, so the scan runs from the bodied ones only: a level's
    // many fixed obstacles cost one pass, not one pass each.
    _bodiedPlaces.clear();
    _staticPlaces.clear();
    float widestStatic = 0.f;
    for (std::uint32_t place = 0; place < _order.size(); ++place) {
        const Proxy& p = _proxies[_order[place]];
        if (p.body) {
            _bodiedPlaces.push_back(place);
        } else {
            _staticPlaces.push_back(place);
            widestStatic = std::max(widestStatic, p.sweep.max[axis] - p.sweep.min[axis]);
        }
    }
    for (std::size_t k = 0; k < _bodiedPlaces.size(); ++k) {
        const std::uint32_t place = _bodiedPlaces[k];
        const float reach = _proxies[_order[place]].sweep.max[axis];
        // Starting after k lists each pair of bodied colliders once. Places ascend by start, so
        // the first one beyond reach ends the scan.
        for (std::size_t m = k + 1; m < _bodiedPlaces.size() && minOf(_bodiedPlaces[m]) <= reach; ++m) {
            _candidates.emplace_back(place, _bodiedPlaces[m]);
        }
        // Statics that can overlap it start no earlier than its start minus the widest static.
        const float from = minOf(place) - widestStatic;
        auto s = std::lower_bound(_staticPlaces.begin(), _staticPlaces.end(), from,
                                  [&](std::uint32_t other, float value) { return minOf(other) < value; });
        for (; s != _staticPlaces.end() && minOf(*s) <= reach; ++s) {
            _candidates.emplace_back(std::min(place, *s), std::max(place, *s));
        }
    }
    // In sweep order, as a scan over every proxy would list them: triggers and contacts keep their order.
    std::sort(_candidates.begin(), _candidates.end());
    for (const auto& [first, second] : _candidates) {
        const std::uint32_t i = _order[first];
        const std::uint32_t j = _order[second];
        const Proxy& a = _proxies[i];
        const Proxy& b = _proxies[j];
        // Colliders of the same body move as one and must not push or trigger each other.
        if (a.body == b.body || !a.sweep.Overlaps(b.sweep) || !LayersCollide(a.layer, b.layer)) {
            continue;
        }
        // Triggers are sorted out first, so they do not reach the solver. Of the solid pairs,
        // those without a dynamic side are dropped, as neither side could be pushed.
        if (a.trigger || b.trigger) {
            _triggerPairs.emplace_back(i, j);
        } else if (a.dynamic || b.dynamic) {
            _contactPairs.emplace_back(i, j);
        }
    }
}

void World::RebuildBodyShapes(Rigidbody& body) {
    for (std::size_t i = body._firstProxy; i != kNone; i = _proxies[i].nextInBody) {
        Proxy& p = _proxies[i];
        p.shape = p.collider->WorldShape();
    }
}

void World::MoveBodies(float h) {
    for (Rigidbody* b : _bodies) {
        if (b->_isKinematic) {
            continue;
        }
        const glm::vec3 delta = b->_velocity * h;
        const glm::vec3 w = b->_angularVelocity;
        const bool turns = glm::dot(w, w) > 0.f;
        if (!turns && glm::dot(delta, delta) == 0.f) {
            continue;
        }
        b->_stepPosition += delta;
        Transform& t = b->GetTransform();
        if (turns) {
            const glm::quat spin(0.f, w.x, w.y, w.z);
            // Adds half the turn as a quaternion derivative: 2 rad/s over 0.02 s is a turn of
            // 0.04, so 0.02 goes in along the axis. Multiplying spin from the left turns about
            // world axes, and normalizing removes the length the sum adds.
            b->_stepRotation = glm::normalize(b->_stepRotation + spin * b->_stepRotation * (0.5f * h));
            t.SetPositionAndRotation(b->_stepPosition, b->_stepRotation);
            // Must follow the transform write, since the shapes are taken from the colliders' new
            // world placement.
            RebuildBodyShapes(*b);
        } else {
            t.SetPosition(b->_stepPosition);
            for (std::size_t i = b->_firstProxy; i != kNone; i = _proxies[i].nextInBody) {
                _proxies[i].shape.Translate(delta);
            }
        }
    }
}

// Moves the step position and the proxy shapes only; the transform follows in WriteShiftedBodies.
// Constraints first strip the part along frozen axes, so a fully blocked push changes nothing.
void World::ShiftBody(Rigidbody& body, glm::vec3 delta) {
    glm::vec3 unusedAngular(0.f);
    body.ApplyConstraints(delta, unusedAngular);
    if (glm::dot(delta, delta) == 0.f) {
        return;
    }
    body._stepPosition += delta;
    body._stepShifted = true;
    for (std::size_t i = body._firstProxy; i != kNone; i = _proxies[i].nextInBody) {
        _proxies[i].shape.Translate(delta);
    }
}

// Pairs are solved one after another, and each sees the shifts and velocities left by those before
// it, so the pair order affects the result. Passes repeat because pushing one pair apart can press
// another together.
void World::SolveContacts() {
    for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
        bool anyPush = false;
        for (const auto& [i, j] : _contactPairs) {
            Proxy& a = _proxies[i];
            Proxy& b = _proxies[j];
            Rigidbody* ba = a.dynamic ? a.body : nullptr;
            Rigidbody* bb = b.dynamic ? b.body : nullptr;
            // A side that is not dynamic gets an inverse mass of 0, so it takes no share of a push
            // or an impulse.
            const float invA = ba ? 1.f / ba->_mass : 0.f;
            const float invB = bb ? 1.f / bb->_mass : 0.f;
            const float total = invA + invB;
            Contact contact;
            if (total <= 0.f || !Intersect(a.shape, b.shape, &contact)) {
                continue;
            }
            const glm::vec3 n = contact.normal;
            // The push is shared by inverse mass: depth 0.025 leaves 0.02 after the slop, and
            // masses 1 and 3 move 0.015 and 0.005.
            if (const float push = contact.depth - kSlop; push > 0.f) {
                anyPush = true;
                if (ba) {
                    ShiftBody(*ba, n * (push * invA / total));
                }
                if (bb) {
                    ShiftBody(*bb, -n * (push * invB / total));
                }
            }
            // Kill the approach along the normal (no bounce), then Coulomb friction on what slides.
            const glm::vec3 va = ba ? ba->_velocity : glm::vec3(0.f);
            const glm::vec3 vb = bb ? bb->_velocity : glm::vec3(0.f);
            // The normal points from b towards a, so a negative value means they are closing in.
            // Pairs that already separate keep their velocities.
            const float approach = glm::dot(va - vb, n);
            if (approach >= 0.f) {
                continue;
            }
            // Closing at 4 with masses 1 and 3 gives an impulse of 4 / 1.333 = 3; a changes by 3
            // and b by 1, which cancels the approach exactly.
            const float jn = -approach / total;
            glm::vec3 dva = n * (jn * invA);
            glm::vec3 dvb = -n * (jn * invB);
            const glm::vec3 rel = (va + dva) - (vb + dvb);
            const glm::vec3 slide = rel - n * glm::dot(rel, n);
            const float slideSpeed = glm::length(slide);
            // Also keeps the division by slideSpeed away from zero.
            if (slideSpeed > 1e-6f) {
                const float mu = (a.collider->_friction + b.collider->_friction) * 0.5f;
                // The first value would stop the slide completely, the second is the friction
                // limit; taking the smaller one keeps friction from reversing the slide. With jn
                // 3, mu 0.5 and masses 1 and 3, a slide of 1 needs 0.75 and stops, while a slide
                // of 4 is capped at 1.5 and keeps a speed of 2.
                const float jt = std::min(slideSpeed / total, mu * jn);
                const glm::vec3 dir = slide / slideSpeed;
                dva -= dir * (jt * invA);
                dvb += dir * (jt * invB);
            }
            glm::vec3 unusedAngular(0.f);
            if (ba) {
                ba->_velocity += dva;
                // The impulse may point along a frozen axis, so the constraints are applied again.
                ba->ApplyConstraints(ba->_velocity, unusedAngular);
            }
            if (bb) {
                bb->_velocity += dvb;
                bb->ApplyConstraints(bb->_velocity, unusedAngular);
            }
        }
        // Without a push no shape has moved, so another pass would find the same overlaps.
        if (!anyPush) {
            break;
        }
    }
    // Transforms are written once per solve, however many pushes a body took.
    WriteShiftedBodies();
}

void World::WriteShiftedBodies() {
    for (Rigidbody* b : _bodies) {
        if (b->_stepShifted) {
            b->_stepShifted = false;
            b->GetTransform().SetPosition(b->_stepPosition);
        }
    }
}

void World::DetectTriggers() {
    for (const auto& [i, j] : _triggerPairs) {
        const Proxy& a = _proxies[i];
        const Proxy& b = _proxies[j];
        // Testing the way from the previous step's shape catches a body that crosses a thin
        // trigger within one step and overlaps it at neither end.
        const bool met = a.moved || b.moved
                             ? MeetWhileMoving(a.moved ? a.collider->_stepShape : a.shape, a.shape,
                                               b.moved ? b.collider->_stepShape : b.shape, b.shape)
                             : Intersect(a.shape, b.shape);
        if (met) {
            _tracker.Record(*a.collider, *b.collider);
        }
    }
}

void World::RecordStepShapes() {
    for (Proxy& p : _proxies) {
        Collider& c = *p.collider;
        // A collider that stood still keeps the shape it has; only a move or a new start is copied.
        if (p.dynamic || c._stepIndex + 1 != _stepCount || c._shapeVersion != c._stepShapeVersion) {
            c._stepShape = p.shape;
            c._stepShapeVersion = c._shapeVersion;
        }
        // Marks the collider as having taken part, which the next BuildProxies checks before it
        // trusts _stepShape.
        c._stepIndex = _stepCount;
    }
}

} // namespace stopgo::platform::physics
