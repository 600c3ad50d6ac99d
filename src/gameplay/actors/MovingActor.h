#pragma once

#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/actors/MovingActorParams.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// A figure that walks a path with pauses; its parameter text is MovingActorParams. The trigger is
// placed and switched by the text.
class MovingActor : public InteractableObject {
public:
    using PointData = MovingActorParams::PointData;

    void SetParts(platform::Transform& figure, InteractableTrigger& trigger) {
        _actor = &figure;
        _trigger = &trigger;
    }
    platform::Transform* Figure() const { return _actor.Get(); }
    InteractableTrigger* Trigger() const { return _trigger.Get(); }
    const MovingActorParams& Params() const { return _params; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view objectParams, std::string* problem = nullptr) override;
    void Interract() override {}

private:
    platform::Ref<platform::Transform> _actor;
    platform::Ref<InteractableTrigger> _trigger;
    MovingActorParams _params;
};

} // namespace stopgo::gameplay
