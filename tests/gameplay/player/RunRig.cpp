/*
 * Builds the small world in which the player tests run: engine services, a stub skin, input,
 * silent game states, a straight road and the player itself. The constructor does this in a fixed
 * order, from services and templates to the objects that use them, and finishes by placing and
 * launching the character. After that a test only presses, steps and adds obstacles.
 */
#include "RunRig.h"

#include "frame/runtime/UIRuntimeData.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerLayers.h"
#include "gameplay/player/PlayerTemplate.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/update/UpdateManager.h"
#include "types/ControlPointTypeEnum.h"

#include <memory>

namespace stopgo::gameplay::testing {

using platform::GameObject;
using types::ControlPointTypeEnum;

// Only the template's name is stored here; this runs before the rig's constructor body, which
// registers the template itself. The id has to equal defaultId, or IsDefaultCharacter would deny
// the one skin there is.
StubSkins::StubSkins() {
    skin.Id = "default";
    skin.ModelTemplate = RunRig::kSkinTemplate;
    colors = types::Colors({0.2f, 0.4f, 0.8f, 1.f}, {0.6f, 0.8f, 1.f, 1.f});
}

namespace {
class SilentState final : public IGameState {
public:
    void Enter() override {}
};

// The controller starts in Idle, because the "Idle" flag defaults to true, and swaps with Run as
// the flag changes. The "Skill" trigger leads to Finish from any state; Finish plays once and
// returns to Idle.
std::shared_ptr<const platform::AnimatorController> SkinController() {
    auto controller = std::make_shared<platform::AnimatorController>("TestSkin");
    controller->AddBool("Idle", true);
    controller->AddTrigger("Skill");
    controller->AddState("Idle", 1.f).SetPose([](platform::Transform& root, float, float w) {
        if (auto* leg = root.Find("Leg")) {
            // Turning from the leg's present rotation by the weight w lets two poses blend while
            // states cross over; w = 1 sets the pose outright.
            leg->SetLocalRotation(glm::slerp(leg->LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f), w));
        }
    });
    controller->AddState("Run", 0.5f).SetPose([](platform::Transform& root, float t, float w) {
        if (auto* leg = root.Find("Leg")) {
            const glm::quat swing =
                platform::Transform::QuatFromEuler({30.f * std::sin(t * 6.2831853f), 0.f, 0.f});
            leg->SetLocalRotation(glm::slerp(leg->LocalRotation(), swing, w));
        }
    });
    controller->AddState("Finish", 1.f).SetLoop(false);
    controller->SetDefaultState("Idle");
    controller->AddTransition("Idle", "Run").When(platform::AnimatorCondition::IsFalse("Idle"));
    controller->AddTransition("Run", "Idle").When(platform::AnimatorCondition::IsTrue("Idle"));
    controller->AddAnyStateTransition("Finish").When(platform::AnimatorCondition::Trigger("Skill"));
    controller->AddTransition("Finish", "Idle").ExitTime(1.f);
    return controller;
}

void BuildSkin(GameObject& root) {
    GameObject& body = GameObject::Create("Body", &root.GetTransform());
    auto& renderer = body.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(platform::PrimitiveMeshes::Get(platform::PrimitiveType::Cube));
    renderer.SetSharedMaterial(platform::Material::Create("Body", glm::vec4(1.f, 0.f, 0.f, 1.f)));
    // The name must stay "Leg", since the poses look the child up by it and do nothing if it is
    // not found.
    GameObject& leg = GameObject::Create("Leg", &root.GetTransform());
    leg.GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    // Built at the first call and shared by later skins.
    static const auto controller = SkinController();
    root.AddComponent<platform::Animator>().SetController(controller);
    root.AddComponent<CharacterModel>();
}
} // namespace

RunRig::RunRig() {
    toolkit::UpdateManager::Init(game.GetEngine());
    toolkit::MaterialBlockLookup::Init(game.GetEngine());
    frame::UIRuntimeData::SetGameUIEnabled(true);
    // Must be set before PlaceOnStart below, which would otherwise lock the controls as for the
    // first placement of a session.
    frame::Data::GameValues::SetAlreadyStartInThisSession(true);
    scope.RegisterInstance<ICharacterSkinService>(skins);
    platform::Templates::Register(kSkinTemplate, BuildSkin);
    PlayerTemplate::Register();

    input = &GameObject::Create("Input").AddComponent<InputController>();
    states = &GameObject::Create("States").AddComponent<GameStateMachine>();
    // Starts at 1, so the state with value 0 gets no handler, and includes Map.
    for (int type = 1; type <= static_cast<int>(types::GameStateType::Map); ++type) {
        states->RegisterState(static_cast<types::GameStateType>(type), std::make_unique<SilentState>());
    }
    GameObject::Create("Poolers").AddComponent<toolkit::GenericPooler>();

    road = &GameObject::Create("Road").AddComponent<platform::SplineComputer>();
    road->LocalSpline().SetType(platform::SplineType::Linear);
    // The roles are given by hand, in the order RoadPoints::AssignRoles yields for six points:
    // default, start, default, finish, attraction, default.
    const std::pair<float, ControlPointTypeEnum> points[] = {
        {0.f, ControlPointTypeEnum::Default},
        {kStartZ, ControlPointTypeEnum::Start},
        {150.f, ControlPointTypeEnum::Default},
        {kFinishZ, ControlPointTypeEnum::Finish},
        {kAttractionZ, ControlPointTypeEnum::Attraction},
        {kEndZ, ControlPointTypeEnum::Default},
    };
    for (const auto& [z, type] : points) {
        platform::SplinePoint point;
        point.position = {0.f, 0.f, z};
        point.type = static_cast<int>(type);
        road->AddPoint(point);
    }

    // The factory gets its services from the scope, so the skin service and the templates are
    // registered earlier. The road is set before the character is placed on it.
    player = PlayerFactory(scope).CreatePlayer();
    character = player->GetCharacter();
    player->SetSpline(road);
    character->ChangeVisual();
    player->PlaceOnStart();
    player->Launch();
    game.Step();
}

// Members go in reverse order of declaration, so the game, declared first, is destroyed last. The
// raw pointers delete nothing.
RunRig::~RunRig() = default;

ObstacleGeneric& RunRig::AddObstacle(float z) {
    GameObject& object = GameObject::Create("Obstacle");
    auto& obstacle = object.AddComponent<ObstacleGeneric>();
    GameObject& hitbox = GameObject::Create("Hitbox", &object.GetTransform());
    hitbox.SetLayer(PlayerLayers::Obstacles());
    // The box is centred here, so with z = 60 it spans 59 to 61 along the road, -2 to 2 across it
    // and -1 to 3 in height.
    hitbox.GetTransform().SetPosition({0.f, 1.f, z});
    auto& box = hitbox.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({4.f, 4.f, 2.f});
    // Ties the collider on the child object to the obstacle on its parent.
    hitbox.AddComponent<ObstacleRef>(obstacle);
    obstacle.AddPartToHide(hitbox);
    return obstacle;
}

float RunRig::Travelled() const {
    return player->AbsolutePosition() - kStartZ;
}

} // namespace stopgo::gameplay::testing
