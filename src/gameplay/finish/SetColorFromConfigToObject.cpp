/*
 * Recolours the camera background, the renderer's material or both from the running level's config
 * at each level load. Without a config the colours already there stay.
 */
#include "gameplay/finish/SetColorFromConfigToObject.h"

#include "frame/hub/Hub.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/flow/IRunningLevel.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "toolkit/singletons/Singleton.h"

namespace stopgo::gameplay {

namespace {
glm::vec4 ToVec4(const types::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
} // namespace

void SetColorFromConfigToObject::Awake() {
    // With a flag off the component isn't looked up, so raising the flag after this point has no
    // effect: OnLevelLoaded needs both the flag and the reference.
    if (ground) {
        _camera = GetGameObject().GetComponent<platform::Camera>();
    }
    if (isoline) {
        _meshRenderer = GetGameObject().GetComponent<platform::Renderer>();
    }
}

// Listens only while enabled. A level loaded in the meantime is missed, and its colours aren't
// caught up on here.
void SetColorFromConfigToObject::OnEnable() {
    _levelLoadedDisposable =
        frame::Data::Hub::LevelLoaded.Subscribe([this](int, const types::LevelData&) { OnLevelLoaded(); });
}

void SetColorFromConfigToObject::OnDisable() {
    _levelLoadedDisposable.Dispose();
}

void SetColorFromConfigToObject::OnLevelLoaded() {
    const auto* level = toolkit::UtilityPlugin::Singleton<IRunningLevel>::Instance();
    const auto* config = level ? level->CurrentLevelConfig() : nullptr;
    if (!config) {
        return;
    }
    if (auto* camera = _camera.Get(); ground && camera) {
        camera->SetBackgroundColor(ToVec4(config->GroundColor));
    }
    if (auto* renderer = _meshRenderer.Get(); isoline && renderer) {
        renderer->UniqueMaterial().SetColor(ToVec4(config->IsolineColor));
    }
}

} // namespace stopgo::gameplay
