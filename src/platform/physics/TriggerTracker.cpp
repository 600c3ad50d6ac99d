/*
 * Turns the trigger overlaps of a physics step into enter and exit events by comparing them with
 * the overlaps of the step before. Pairs get a fixed inner order when recorded, are sorted at the
 * end of the step and merged with the older set, which is sorted already. Delivery then reaches
 * colliders and components through Ref handles, looked up again before each callback because an
 * earlier one may have destroyed them.
 */
#include "platform/physics/TriggerTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace stopgo::platform::physics {

namespace {
bool IdLess(ObjectId l, ObjectId r) {
    return l.index != r.index ? l.index < r.index : l.generation < r.generation;
}
} // namespace

bool TriggerTracker::Less(const Pair& l, const Pair& r) {
    if (l.a != r.a) {
        return IdLess(l.a, r.a);
    }
    return IdLess(l.b, r.b);
}

void TriggerTracker::Record(Collider& a, Collider& b) {
    Pair p{a.Id(), b.Id(), &a, &b};
    // With the lower id first, (7, 3) and (3, 7) are the same pair in both steps; the pointers
    // swap along with the ids.
    if (IdLess(p.b, p.a)) {
        std::swap(p.a, p.b);
        std::swap(p.colliderA, p.colliderB);
    }
    _current.push_back(p);
}

void TriggerTracker::EndStep() {
    std::sort(_current.begin(), _current.end(), Less);
    // Merge walk over the two sorted sets.
    std::size_t i = 0;
    std::size_t j = 0;
    // A pair only in the current set enters, one only in the previous set exits, one in both is
    // silent: previous {A, B} and current {B, C} give exit A and enter C.
    while (i < _current.size() || j < _previous.size()) {
        if (j == _previous.size() || (i < _current.size() && Less(_current[i], _previous[j]))) {
            _events.push_back({_current[i].colliderA, _current[i].colliderB, true});
            ++i;
        } else if (i == _current.size() || Less(_previous[j], _current[i])) {
            _events.push_back({_previous[j].colliderA, _previous[j].colliderB, false});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    _previous.swap(_current);
    _current.clear();
}

void TriggerTracker::Deliver() {
    for (std::size_t i = 0; i < _events.size(); ++i) {
        // Held as a copy, since a callback that leads to Clear would empty the list under a
        // reference.
        const Event event = _events[i];
        if (Collider* a = event.a.Get(); a && event.b) {
            Notify(*a, event.b, event.enter);
        }
        if (Collider* b = event.b.Get(); b && event.a) {
            Notify(*b, event.a, event.enter);
        }
    }
    _events.clear();
}

void TriggerTracker::Notify(Collider& self, const Ref<Collider>& other, bool enter) {
    _receivers.clear();
    GameObject& object = self.GetGameObject();
    auto gather = [this](const GameObject& o) {
        for (const auto& c : o.Components()) {
            if (!dynamic_cast<const Transform*>(c.get())) {
                _receivers.emplace_back(c.get());
            }
        }
    };
    gather(object);
    // The body's object is added only when it is another one; otherwise its components would be
    // called twice.
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetGameObject() != &object) {
        gather(body->GetGameObject());
    }
    for (std::size_t i = 0; i < _receivers.size(); ++i) {
        Collider* otherCollider = other.Get();
        if (!otherCollider) {
            return;
        }
        Component* receiver = _receivers[i].Get();
        if (!receiver) {
            continue;
        }
        if (enter) {
            ComponentDispatch::TriggerEnter(*receiver, *otherCollider);
        } else {
            ComponentDispatch::TriggerExit(*receiver, *otherCollider);
        }
    }
}

void TriggerTracker::Forget(const Collider& collider) {
    const ObjectId id = collider.Id();
    // Erasing keeps the remaining order, so the previous set stays sorted for the next merge.
    std::erase_if(_previous, [id](const Pair& p) { return p.a == id || p.b == id; });
    std::erase_if(_current, [id](const Pair& p) { return p.a == id || p.b == id; });
}

void TriggerTracker::Clear() {
    _previous.clear();
    _current.clear();
    _events.clear();
    _receivers.clear();
}

} // namespace stopgo::platform::physics
