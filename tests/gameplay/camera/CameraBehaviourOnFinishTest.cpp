#include "gameplay/camera/CameraBehaviourOnFinish.h"
#include "gameplay/finish/AttractionGeneric.h"
#include "gameplay/finish/FinishRig.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/camera/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace stopgo::gameplay {
namespace {

using platform::Transform;
using testing::FinishRig;
using types::GameStateType;

constexpr const char* kBox = "Test/AttractionBox";
constexpr float kDistanceToObject = 60.f;

// An attraction that is one box of the given world size, standing on its origin.
void RegisterBoxAttraction(glm::vec3 size, glm::vec3 scale = glm::vec3(1.f)) {
    platform::Templates::Register(kBox, [size, scale](platform::GameObject& root) {
        root.GetTransform().SetLocalScale(scale);
        auto& box = platform::GameObject::Create("Box", &root.GetTransform());
        box.GetTransform().SetLocalPosition({0.f, size.y * 0.5f, 0.f});
        box.GetTransform().SetLocalScale(size);
        box.AddComponent<platform::MeshRenderer>().SetMesh(platform::PrimitiveMeshes::Get(platform::PrimitiveType::Cube));
        root.AddComponent<AttractionGeneric>();
    });
}

// The finish rig with the scene camera: a driver and the finish behaviour, framing computed.
class FinishCamera {
public:
    FinishCamera() {
        auto& object = platform::Templates::Build(
            "Main Camera",
            [](platform::GameObject& root) {
                root.AddComponent<platform::CameraBrain>();
                root.AddComponent<CameraBehaviourOnFinish>().SetUsePoseFromLevelConfig(false);
            },
            nullptr, &rig.run.scope);
        camera = object.GetComponent<CameraBehaviourOnFinish>();
        brain = object.GetComponent<platform::CameraBrain>();
    }

    // A level whose attraction (if any) stands level with the road, so that it faces straight back.
    void Load(std::string_view attraction) {
        auto entry = FinishRig::Entry(attraction);
        entry.AttractionParameters.OffsetPos = glm::vec3(0.f);
        entry.AttractionParameters.DistanceToObject = kDistanceToObject;
        rig.Load(entry);
        rig.Step(2);
    }

    void Finish() {
        rig.run.states->SetState(GameStateType::Finish);
    }

    // The target position measured along the object's own axes from its origin.
    glm::vec3 OffsetFrom(const Transform& object) const {
        return object.InverseTransformDirection(camera->TargetPosition() - object.Position());
    }
    glm::vec3 ForwardIn(const Transform& object) const {
        const glm::vec3 forward = Transform::QuatFromEuler(camera->TargetRotation()) * glm::vec3(0.f, 0.f, 1.f);
        return object.InverseTransformDirection(forward);
    }

    FinishRig rig;
    CameraBehaviourOnFinish* camera = nullptr;
    platform::CameraBrain* brain = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct BlendCase {
    const char* name;
    glm::vec3 size;
    glm::vec3 offset; // before the distance to the object is added to z
};

class FinishCameraBlend : public ::testing::TestWithParam<BlendCase> {};

// The creation values: small pose up to 70, big pose from 100, blended in between by the larger of
// the width and the height.
TEST_P(FinishCameraBlend, PlacesTheCameraByTheAttractionsSize) {
    RegisterBoxAttraction(GetParam().size);
    FinishCamera finish;
    finish.Load(kBox);
    finish.Finish();

    const auto* attraction = LevelManager::Instance()->AttractionTransform();
    ASSERT_NE(attraction, nullptr);
    ExpectNear(finish.OffsetFrom(*attraction), GetParam().offset + glm::vec3(0.f, 0.f, kDistanceToObject));
    // It looks down on the attraction from the road's side.
    const glm::vec3 toAttraction = glm::normalize(attraction->Position() + glm::vec3(0.f, GetParam().size.y * 0.5f, 0.f) -
                                                  finish.camera->TargetPosition());
    const glm::vec3 forward = Transform::QuatFromEuler(finish.camera->TargetRotation()) * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_LT(glm::degrees(std::acos(glm::dot(forward, toAttraction))), 25.f);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FinishCameraBlend,
    ::testing::Values(BlendCase{"Small", glm::vec3(50.f), {25.f, 155.f, 47.5f}},
                      BlendCase{"AtTheSmallEdge", glm::vec3(70.f), {25.f, 155.f, 47.5f}},
                      BlendCase{"Halfway", glm::vec3(85.f), {27.f, 177.75f, 60.5f}},
                      BlendCase{"HalfwayByWidth", {85.f, 10.f, 20.f}, {27.f, 177.75f, 60.5f}},
                      BlendCase{"HalfwayByHeight", {10.f, 85.f, 10.f}, {27.f, 177.75f, 60.5f}},
                      BlendCase{"Big", glm::vec3(130.f), {29.f, 200.5f, 73.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MirrorCase {
    const char* name;
    bool withAttraction; // else the pose is taken from the suitcase
};

class FinishCameraMirror : public ::testing::TestWithParam<MirrorCase> {};

// Seen from the character's other side, the pose is mirrored left to right about the object it is
// taken from: the offset's sideways part and the view's sideways turn change sign.
TEST_P(FinishCameraMirror, SeenFromTheCharactersOtherSideThePoseIsMirrored) {
    RegisterBoxAttraction(glm::vec3(85.f));
    FinishCamera finish;
    finish.Load(GetParam().withAttraction ? kBox : "");
    auto& camera = finish.camera->GetTransform();
    const auto* levels = LevelManager::Instance();
    const Transform* object = GetParam().withAttraction ? levels->AttractionTransform() : levels->SuitcaseTransform();
    ASSERT_NE(object, nullptr);

    camera.SetEulerAngles({0.f, 10.f, 0.f}); // a little to the right: not mirrored
    EXPECT_FALSE(finish.camera->NeedToBeInverted());
    finish.Finish();
    const glm::vec3 offset = finish.OffsetFrom(*object);
    const glm::vec3 forward = finish.ForwardIn(*object);
    EXPECT_GT(std::abs(offset.x), 1.f);
    EXPECT_GT(std::abs(forward.x), 0.01f);

    finish.rig.run.states->SetState(GameStateType::Start);
    camera.SetEulerAngles({0.f, -30.f, 0.f}); // right-hand directions 30 degrees apart the other way
    EXPECT_TRUE(finish.camera->NeedToBeInverted());
    finish.Finish();
    ExpectNear(finish.OffsetFrom(*object), {-offset.x, offset.y, offset.z});
    ExpectNear(finish.ForwardIn(*object), {-forward.x, forward.y, forward.z});
}

INSTANTIATE_TEST_SUITE_P(Poses, FinishCameraMirror,
                         ::testing::Values(MirrorCase{"AroundTheAttraction", true},
                                           MirrorCase{"AroundTheSuitcase", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinishCamera, WithoutAttractionTheSuitcaseIsFramed) {
    FinishCamera finish;
    finish.Load({});
    finish.Finish();
    const auto* suitcase = LevelManager::Instance()->SuitcaseTransform();
    ASSERT_NE(suitcase, nullptr);
    ExpectNear(finish.OffsetFrom(*suitcase), {-39.f, 159.f, -77.f});
}

TEST(FinishCamera, AnAttractionStillLoadingOrOfZeroScaleLeavesADefinedPose) {
    RegisterBoxAttraction(glm::vec3(85.f), glm::vec3(0.f));
    FinishCamera finish;
    auto entry = FinishRig::Entry(kBox);
    finish.rig.Load(entry);
    // The load has not arrived yet: framed as a level without attraction.
    finish.Finish();
    ExpectNear(finish.OffsetFrom(*LevelManager::Instance()->SuitcaseTransform()), {-39.f, 159.f, -77.f});

    finish.rig.run.states->SetState(GameStateType::Start);
    finish.rig.Step(2);
    finish.Finish();
    const glm::vec3 p = finish.camera->TargetPosition();
    const glm::vec3 r = finish.camera->TargetRotation();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z));
    // A box of no size is a small attraction.
    ExpectNear(finish.OffsetFrom(*LevelManager::Instance()->AttractionTransform()),
               {25.f, 155.f, 47.5f + entry.AttractionParameters.DistanceToObject}, 1e-2f);
}

TEST(FinishCamera, WithNothingToFrameTheCameraStaysWhereItIs) {
    FinishCamera finish;
    auto entry = FinishRig::Entry();
    entry.SuitcaseParameters.Object.clear(); // logged by the finish; the level has no suitcase
    finish.rig.Load(entry);
    finish.rig.Step();
    auto& camera = finish.camera->GetTransform();
    camera.SetPosition({1.f, 20.f, -5.f});
    camera.SetEulerAngles({30.f, 10.f, 0.f});
    finish.Finish();
    ExpectNear(finish.camera->TargetPosition(), {1.f, 20.f, -5.f});
    ExpectNear(finish.camera->TargetRotation(), {30.f, 10.f, 0.f});
    finish.rig.StepSeconds(2.f);
    ExpectNear(camera.Position(), {1.f, 20.f, -5.f});
}

TEST(FinishCamera, TakesTheCameraAtTheFinishAndHandsItBackAtTheNextStart) {
    FinishCamera finish;
    finish.Load({});
    EXPECT_TRUE(finish.brain->Enabled());

    finish.Finish();
    EXPECT_FALSE(finish.brain->Enabled());
    finish.rig.Step(30); // half way through the move
    ASSERT_TRUE(finish.camera->IsMoving());

    finish.rig.run.states->SetState(GameStateType::Start);
    EXPECT_TRUE(finish.brain->Enabled());
    // The move does not go on behind the road camera's back.
    EXPECT_FALSE(finish.camera->IsMoving());
    EXPECT_FALSE(platform::Tweens::IsTweening(finish.camera->GetTransform()));
}

TEST(FinishCamera, UsesTheStoredPoseWhenAskedTo) {
    FinishCamera finish;
    finish.camera->SetUsePoseFromLevelConfig(true);
    auto entry = FinishRig::Entry();
    entry.finishCameraParameters.position = {1.f, 2.f, 3.f};
    entry.finishCameraParameters.rotation = {30.f, 40.f, 0.f};
    finish.rig.Load(entry);
    finish.Finish();
    ExpectNear(finish.camera->TargetPosition(), {1.f, 2.f, 3.f});
    ExpectNear(finish.camera->TargetRotation(), {30.f, 40.f, 0.f});
    finish.rig.StepSeconds(1.6f);
    ExpectNear(finish.camera->GetTransform().Position(), {1.f, 2.f, 3.f});
}

} // namespace
} // namespace stopgo::gameplay
