#include "gameplay/player/PlayerSceneInstaller.h"

#include "gameplay/camera/CameraService.h"
#include "gameplay/input/InputController.h"
#include "gameplay/input/Orientation.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "toolkit/pooling/AutoPooler.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolerPreWarmer.h"

namespace stopgo::gameplay {

void PlayerSceneInstaller::BuildGameSceneObjects(platform::di::Scope& gameScope) {
    auto& input = platform::GameObject::Create("InputController");
    input.AddComponent<Utilities::Orientation>();
    input.AddComponent<InputController>();
    platform::GameObject::Create("AudioManager").AddComponent<AudioManager>();

    auto& poolers = platform::GameObject::Create("Poolers");
    poolers.AddComponent<toolkit::GenericPooler>();
    poolers.AddComponent<toolkit::AutoPooler>();
    poolers.AddComponent<toolkit::PoolerPreWarmer>();

    // The real camera takes the live virtual camera's pose each late phase; one sun lights the level.
    auto& mainCamera = platform::GameObject::Create("Main Camera");
    mainCamera.SetTag("MainCamera");
    auto& lens = mainCamera.AddComponent<platform::Camera>();
    lens.SetClearMode(platform::CameraClearMode::SkyGradient);
    lens.SetFieldOfView(50.f);
    mainCamera.AddComponent<platform::CameraBrain>();
    auto& sun = platform::GameObject::Create("Directional Light");
    sun.GetTransform().SetEulerAngles({50.f, -30.f, 0.f});
    sun.AddComponent<platform::Light>();

    // Behind and above the character, looking down the road ahead of it.
    auto& cameraObject = platform::GameObject::Create("RoadCamera");
    auto& camera = cameraObject.AddComponent<platform::VirtualCamera>();
    camera.SetFollowOffset({0.f, 9.f, -13.f});
    camera.SetOffsetSpace(platform::FollowOffsetSpace::TargetYaw);
    camera.SetDamping({0.2f, 0.3f, 0.2f});
    camera.SetLookAtOffset({0.f, 1.5f, 6.f});
    camera.SetFieldOfView(50.f);
    auto& service = cameraObject.AddComponent<CameraService>();
    service.SetVirtualCamera(&camera);
    gameScope.RegisterInstance(service);
}

} // namespace stopgo::gameplay
