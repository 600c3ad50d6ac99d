#include "app/GameInstall.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"

namespace stopgo::app {

// ==== GAME COMPOSITION ====================================================================
// The one place the runner hands the engine to the game. For now a tiny demo scene (camera, light,
// a cube); the real composition of the game replaces this body.
void InstallGame(platform::Engine& /*engine*/) {
    using namespace platform;

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.f, 1.6f, -3.2f});
    cameraObject.GetTransform().LookAt({0.f, 0.f, 0.f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(50.f);
    camera.SetClearMode(CameraClearMode::SkyGradient);

    auto& lightObject = GameObject::Create("Directional Light");
    lightObject.GetTransform().SetEulerAngles({50.f, -30.f, 0.f});
    lightObject.AddComponent<Light>();

    auto& cube = GameObject::Create("Cube");
    cube.GetTransform().SetEulerAngles({15.f, 30.f, 0.f});
    auto& renderer = cube.AddComponent<MeshRenderer>();
    renderer.SetMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
    renderer.SetSharedMaterial(Material::Create("Cube", {0.95f, 0.55f, 0.2f, 1.f}));
}
// ==========================================================================================

} // namespace stopgo::app
