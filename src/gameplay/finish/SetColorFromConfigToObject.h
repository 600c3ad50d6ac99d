#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Camera;
class Renderer;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// Gives each loaded level its colours from the level table: the ground colour to the camera's
// background (ground), the contour-line colour to the object's renderer (isoline). Set the flags
// before the object wakes: the camera and the renderer of the same object are taken then.
class SetColorFromConfigToObject final : public platform::Component {
public:
    bool ground = false;
    bool isoline = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded();

    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::Renderer> _meshRenderer;
    platform::Subscription _levelLoadedDisposable;
};

} // namespace stopgo::gameplay
