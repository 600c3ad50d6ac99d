#pragma once

#include "platform/render/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class TrailRenderer;
}

namespace stopgo::gameplay {

// Cycles a trail's colour through a gradient: the counter runs from 0 to 1 / AnimationSpeed at
// AnimationSpeed times the scaled time, so one cycle lasts 1 / AnimationSpeed squared seconds.
class TrailColorAnimation final : public platform::Component {
public:
    platform::Ref<platform::TrailRenderer> TrailRenderer;
    platform::Gradient AnimationGradient;
    bool HasGradient = false;
    float AnimationSpeed = 1.f;

    float Counter() const { return _counter; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _counter = 0.f;
    float _period = 1.f;
};

} // namespace stopgo::gameplay
