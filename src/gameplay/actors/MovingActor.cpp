/*
 * Converts a moving actor's state to parameter text and back, keeping the record and the trigger's
 * transform in step.
 */
#include "gameplay/actors/MovingActor.h"

#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

std::optional<std::string> MovingActor::GetParams() const {
    // Works on a copy, so saving leaves the actor's own record unchanged.
    MovingActorParams params = _params;
    if (auto* trigger = _trigger.Get()) {
        params.TriggerPosition = trigger->GetTransform().LocalPosition();
        params.TriggerAngles = trigger->GetTransform().LocalEulerAngles();
    }
    return params.ToText();
}

bool MovingActor::SetParams(std::string_view objectParams, std::string* problem) {
    if (objectParams.empty()) {
        return true;
    }
    // Keys absent from the text keep their current values; a failed parse changes nothing.
    auto params = MovingActorParams::Parse(objectParams, _params, problem);
    if (!params) {
        return false;
    }
    _params = std::move(*params);
    if (auto* trigger = _trigger.Get()) {
        trigger->GetGameObject().SetActive(_params.TriggerEnabled);
        trigger->GetTransform().SetLocalPosition(_params.TriggerPosition);
        trigger->GetTransform().SetLocalEulerAngles(_params.TriggerAngles);
    }
    // Checked after applying: a MoveSpeed of 0 returns false with the trigger already moved.
    if (auto why = _params.Problem()) {
        if (problem != nullptr) {
            *problem = *why;
        }
        return false;
    }
    return true;
}

} // namespace stopgo::gameplay
