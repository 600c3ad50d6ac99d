#pragma once

#include "gameplay/actors/InteractableObject.h"
#include "platform/scene/Object.h"

namespace stopgo::gameplay {

// On an actor's trigger collider: the character's contact calls Trigger, every time it touches.
class InteractableTrigger final : public platform::Component {
public:
    void SetTarget(InteractableObject& target) { _target = &target; }
    InteractableObject* Target() const { return _target.Get(); }

    void Trigger() {
        if (auto* target = _target.Get()) {
            target->Interract();
        }
    }

private:
    platform::Ref<InteractableObject> _target;
};

} // namespace stopgo::gameplay
