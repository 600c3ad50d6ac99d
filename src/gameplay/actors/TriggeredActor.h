#pragma once

#include "gameplay/actors/InteractableObject.h"
#include "gameplay/actors/InteractableTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace stopgo::gameplay {

// An actor made of a moving body and the trigger that sets it off, configured by the parameter text
// of Record (Parse over the current values, ToText, Problem, TriggerPosition, TriggerAngles). The
// text places the trigger; a record with a TriggerEnabled switch also turns the trigger on or off.
template <class Record> class TriggeredActor : public InteractableObject {
public:
    void SetParts(platform::Transform& actor, InteractableTrigger& trigger) {
        _actor = &actor;
        _trigger = &trigger;
    }
    platform::Transform* Actor() const { return _actor.Get(); }
    InteractableTrigger* Trigger() const { return _trigger.Get(); }
    const Record& Params() const { return _params; }

    // The trigger's pose is read back, so a trigger moved after loading is saved where it stands.
    std::optional<std::string> GetParams() const override {
        Record params = _params;
        if (auto* trigger = _trigger.Get()) {
            params.TriggerPosition = trigger->GetTransform().LocalPosition();
            params.TriggerAngles = trigger->GetTransform().LocalEulerAngles();
        }
        return params.ToText();
    }

    // Values that cannot run (Record::Problem) are kept, trigger placed, but reported as malformed.
    bool SetParams(std::string_view objectParams, std::string* problem = nullptr) override {
        if (objectParams.empty()) {
            return true;
        }
        auto params = Record::Parse(objectParams, _params, problem);
        if (!params) {
            return false;
        }
        _params = std::move(*params);
        if (auto* trigger = _trigger.Get()) {
            if constexpr (requires(const Record& r) { r.TriggerEnabled; }) {
                trigger->GetGameObject().SetActive(_params.TriggerEnabled);
            }
            trigger->GetTransform().SetLocalPosition(_params.TriggerPosition);
            trigger->GetTransform().SetLocalEulerAngles(_params.TriggerAngles);
        }
        if (auto why = _params.Problem()) {
            if (problem != nullptr) {
                *problem = *why;
            }
            return false;
        }
        return true;
    }

private:
    platform::Ref<platform::Transform> _actor;
    platform::Ref<InteractableTrigger> _trigger;
    Record _params;
};

} // namespace stopgo::gameplay
