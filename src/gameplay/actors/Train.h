#pragma once

#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/actors/TrainParams.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// A train that rushes along its forward once the character passes its trigger; its parameter text
// is TrainParams.
class Train : public InteractableObject {
public:
    void SetParts(platform::Transform& train, InteractableTrigger& trigger) {
        _actor = &train;
        _trigger = &trigger;
    }
    platform::Transform* Actor() const { return _actor.Get(); }
    InteractableTrigger* Trigger() const { return _trigger.Get(); }
    const TrainParams& Params() const { return _params; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view objectParams, std::string* problem = nullptr) override;
    void Interract() override {}

private:
    platform::Ref<platform::Transform> _actor;
    platform::Ref<InteractableTrigger> _trigger;
    TrainParams _params;
};

} // namespace stopgo::gameplay
