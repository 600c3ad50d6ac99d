#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::platform {
class Collider;
class Component;
} // namespace stopgo::platform

namespace stopgo::platform::physics {

// The trigger pairs that overlap, step after step. Each step records this step's pairs; the
// difference to the previous step becomes enter and exit events, delivered after the step so that
// callbacks may move, disable or destroy objects. A collider that is disabled or destroyed while
// overlapping is forgotten without an exit event, as in common engines; enabled again while still
// overlapping, it enters again.
class TriggerTracker {
public:
    void BeginStep() { _current.clear(); }
    void Record(Collider& a, Collider& b);
    // Turns the difference to the previous step into queued events.
    void EndStep();
    // Runs the queued events: OnTriggerEnter/Exit on every component of both objects (and of the
    // objects of their bodies), disabled components included, as in common engines.
    void Deliver();
    void Forget(const Collider& collider);
    void Clear();

    std::size_t OverlapCount() const { return _previous.size(); }

private:
    struct Pair {
        ObjectId a;
        ObjectId b;
        Collider* colliderA = nullptr;
        Collider* colliderB = nullptr;
    };
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter = true;
    };
    static bool Less(const Pair& l, const Pair& r);
    void Notify(Collider& self, const Ref<Collider>& other, bool enter);

    std::vector<Pair> _previous;
    std::vector<Pair> _current;
    std::vector<Event> _events;
    std::vector<Ref<Component>> _receivers;
};

} // namespace stopgo::platform::physics
