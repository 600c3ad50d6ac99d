#include "gameplay/player/PlayerSceneInstaller.h"

#include "gameplay/camera/CameraBehaviourOnFinish.h"
#include "gameplay/camera/CameraService.h"
#include "gameplay/finish/SetColorFromConfigToObject.h"
#include "gameplay/input/InputController.h"
#include "gameplay/input/Orientation.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/Scope.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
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
    // Behind the ground lies each level's ground colour.
    lens.SetClearMode(platform::CameraClearMode::SolidColor);
    lens.SetFieldOfView(50.f);
    // Skin previews stand on the "UI" layer, in the canvas's pixel space: the UI draws them, not the
    // world camera.
    lens.SetCullingMask(~(1u << static_cast<unsigned>(platform::LayerMask::NameToLayer("UI"))));
    mainCamera.AddComponent<SetColorFromConfigToObject>().ground = true;
    mainCamera.AddComponent<platform::CameraBrain>();
    // At the finish the camera leaves the road camera for a wide pose worked out from the finish
    // area (the level table's stored poses are not authored for these levels), sized to this game's
    // attractions: from behind the finish line it sees the fireworks, the character, the suitcase and
    // the attraction, or the suitcase alone when the level has no attraction.
    auto& finishCamera = mainCamera.AddComponent<CameraBehaviourOnFinish>();
    finishCamera.SetUsePoseFromLevelConfig(false);
    CameraBehaviourOnFinish::Framing framing;
    framing.smallPositionOffset = {8.f, 56.f, 110.f};
    framing.smallRotationOffset = {20.f, 182.f, 0.f};
    framing.smallBoundsEdge = 30.f;
    framing.bigPositionOffset = {10.f, 66.f, 120.f};
    framing.bigRotationOffset = {20.f, 182.f, 0.f};
    framing.bigBoundsEdge = 45.f;
    framing.positionOffset = {-6.f, 30.f, 105.f};
    framing.rotationOffset = {22.f, 177.f, 0.f};
    finishCamera.SetFraming(framing);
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
