/*
 * Drives the level manager on the rig's straight road and checks what it builds, launches and
 * tears down. A load creates the finish area, and an attraction follows a frame later. Static
 * events on the manager then start the fireworks and the completion, which play out over the next
 * frames. The clock, the game state and the road points are static as well, so tests read them
 * without going through the rig.
 */
#include "FinishRig.h"

#include "frame/hub/Hub.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/AttractionGeneric.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/finish/Suitcase.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/player/PlayerController.h"
#include "support/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace stopgo::gameplay {
namespace {

using platform::Time;
using testing::FinishRig;
using types::GameStateType;

constexpr float kFrame = test::HeadlessGame::kStep;

// A direct child of the finish area by name (template instances carry their template's id).
platform::GameObject* Child(const platform::GameObject& parent, std::string_view name) {
    for (auto* child : parent.GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
            return &child->GetGameObject();
        }
    }
    return nullptr;
}

// Compares each axis by itself, so a failure names the coordinate that is off, and the test
// carries on after it.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Building the finish area --------------------------------------------------------------------

TEST(LevelManager, ALevelWithoutAttractionGetsSuitcaseFireworksAndFinishLine) {
    FinishRig rig;
    rig.Load(FinishRig::Entry());
    // An attraction would arrive after one frame, so three frames are enough to show that none is
    // coming.
    rig.Step(3);

    ASSERT_NE(rig.manager->FinishObjects(), nullptr);
    EXPECT_EQ(rig.manager->AttractionTransform(), nullptr);
    EXPECT_TRUE(platform::SceneManager::FindObjectsOfType<AttractionGeneric>(true).empty());
    // Entry() leaves the count alone, so six is the default of the level config.
    EXPECT_EQ(rig.manager->Fireworks().size(), 6u);

    // 100 past the finish towards the attraction point, at its height offset, facing the finish.
    const auto* suitcase = rig.manager->SuitcaseTransform();
    ASSERT_NE(suitcase, nullptr);
    // With the finish at z 300 this is z 400, which lies beyond the attraction point at z 380; the
    // suitcase therefore looks back down the road, along negative z.
    ExpectNear(suitcase->Position(), {0.f, 3.5f, testing::RunRig::kFinishZ + 100.f});
    ExpectNear(suitcase->Forward(), {0.f, 0.f, -1.f});

    // One unit past the finish point, across the road, turned to the attraction point.
    const auto* line = Child(*rig.manager->FinishObjects(), LevelTemplateCatalog::kFinishLine);
    ASSERT_NE(line, nullptr);
    // The line floats 0.1 above the road while its target lies at height 0, so the expected
    // direction dips slightly: (0, -0.1, 79) before normalizing, from z 301 to z 380.
    const glm::vec3 linePosition{0.f, 0.1f, testing::RunRig::kFinishZ + 1.f};
    ExpectNear(line->GetTransform().Position(), linePosition);
    ExpectNear(line->GetTransform().Forward(),
               glm::normalize(glm::vec3(0.f, 0.f, testing::RunRig::kAttractionZ) - linePosition));

    ASSERT_TRUE(LevelManager::FinishPoint().has_value());
    EXPECT_FLOAT_EQ(LevelManager::FinishPoint()->position.z, testing::RunRig::kFinishZ);
    EXPECT_FLOAT_EQ(LevelManager::AttractionPoint()->position.z, testing::RunRig::kAttractionZ);
    EXPECT_FLOAT_EQ(LevelManager::StartPoint()->position.z, testing::RunRig::kStartZ);
}

TEST(LevelManager, TheAttractionArrivesAFrameLaterOnAPlatformOfItsWidth) {
    FinishRig rig;
    rig.Load(FinishRig::Entry(FinishRig::kAttraction));
    // Checked before any frame has run: the load itself must not deliver the attraction yet.
    EXPECT_EQ(rig.manager->AttractionTransform(), nullptr);
    rig.Step();

    const auto* attraction = rig.manager->AttractionTransform();
    ASSERT_NE(attraction, nullptr);
    // Beyond the attraction point by its distance, raised by its offset, looking back at the point.
    const glm::vec3 expected{0.f, 3.5f, testing::RunRig::kAttractionZ + 60.f};
    ExpectNear(attraction->Position(), expected);
    ExpectNear(attraction->Forward(), glm::normalize(glm::vec3(0.f, 0.f, testing::RunRig::kAttractionZ) - expected));

    const auto* stand = Child(*rig.manager->FinishObjects(), AttractionSpawner::kPlatformTemplate);
    ASSERT_NE(stand, nullptr);
    // The platform shares the attraction's z but stays on the ground, without the 3.5 height
    // offset.
    ExpectNear(stand->GetTransform().Position(), {0.f, 0.f, expected.z});
    const auto* renderer = stand->GetComponentInChildren<platform::Renderer>();
    const auto* generic = attraction->GetGameObject().GetComponent<AttractionGeneric>();
    // The radius is in the attraction's local units, so it is scaled first and then doubled to a
    // width: radius 10 at scale 1.5 would need a platform 30 wide.
    EXPECT_NEAR(renderer->WorldBounds().Size().x, generic->PlatformRadius() * attraction->LocalScale().x * 2.f,
                1e-3f);
}

TEST(LevelManager, ANewLoadDestroysThePreviousFinishArea) {
    FinishRig rig;
    rig.Load(FinishRig::Entry(FinishRig::kAttraction));
    // The attraction needs a frame to arrive; without these steps its Ref would be empty from the
    // start.
    rig.Step(2);
    const platform::Ref<platform::GameObject> objects(rig.manager->FinishObjects());
    const platform::Ref<Suitcase> suitcase(rig.manager->GetSuitcase());
    const platform::Ref<Firework> firework(rig.manager->Fireworks().front());
    const platform::Ref<platform::Transform> attraction(rig.manager->AttractionTransform());
    // All four must be alive here, or finding them gone after the second load would prove nothing.
    ASSERT_TRUE(objects && suitcase && firework && attraction);

    rig.Load(FinishRig::Entry());
    rig.Step();
    // Passes only when every one of the four is gone; a single survivor makes the condition true.
    EXPECT_FALSE(objects || suitcase || firework || attraction);
    ASSERT_NE(rig.manager->FinishObjects(), nullptr);
    EXPECT_NE(rig.manager->GetSuitcase(), nullptr);
    EXPECT_EQ(rig.manager->Fireworks().size(), 6u);
    EXPECT_TRUE(platform::SceneManager::FindObjectsOfType<AttractionGeneric>(true).empty());
}

struct StaleCase {
    const char* name;
    std::string_view secondAttraction; // empty: the second level has none
};

class StaleAttractionLoad : public ::testing::TestWithParam<StaleCase> {};

// Both loads happen in the same frame, so the first attraction is still pending when the second
// level replaces it. Whatever arrives later must belong to the second level only.
TEST_P(StaleAttractionLoad, IsDroppedWhenTheLevelIsLoadedAgainFirst) {
    FinishRig rig;
    rig.Load(FinishRig::Entry(FinishRig::kAttraction));
    rig.Load(FinishRig::Entry(GetParam().secondAttraction)); // before the first load arrived
    rig.Step(3);

    const auto attractions = platform::SceneManager::FindObjectsOfType<AttractionGeneric>(true);
    if (GetParam().secondAttraction.empty()) {
        EXPECT_TRUE(attractions.empty());
        EXPECT_EQ(rig.manager->AttractionTransform(), nullptr);
    } else {
        ASSERT_EQ(attractions.size(), 1u);
        // An instance is named after its template, so the name tells which of the two loads
        // delivered it. The parent check then shows that it hangs under the current finish area
        // and not the destroyed one.
        EXPECT_EQ(attractions[0]->GetGameObject().Name(), GetParam().secondAttraction);
        EXPECT_EQ(attractions[0]->GetTransform().Parent(), &rig.manager->FinishObjects()->GetTransform());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StaleAttractionLoad,
    ::testing::Values(StaleCase{"ThenWithoutAttraction", {}},
                      StaleCase{"ThenWithAnother", LevelTemplateCatalog::kAttractions[2]}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelManager, BadTemplateIdsAreLoggedAndSkipped) {
    // Created before the rig so that nothing logged while the scene is built or loaded is missed.
    stopgo::test::LogCapture log;
    FinishRig rig;
    // The entry is bad in three different ways: an id with no template, a template that lacks the
    // needed component, and an empty id. Each has to leave its own error without stopping the rest
    // of the load.
    auto entry = FinishRig::Entry("Gameplay/Attractions/Missing");
    entry.SuitcaseParameters.Object = LevelTemplateCatalog::kFinishLine; // not a suitcase
    entry.FireworkParameters.Object.clear();
    rig.Load(entry);
    rig.Step(2);

    EXPECT_TRUE(log.HasError({"Gameplay/Attractions/Missing"}));
    EXPECT_TRUE(log.HasError({"has no Suitcase"}));
    EXPECT_TRUE(log.HasError({"FireworkParameters.Object"}));
    EXPECT_EQ(rig.manager->GetSuitcase(), nullptr);
    EXPECT_TRUE(rig.manager->Fireworks().empty());
    // Without a suitcase the level completes at once.
    LevelManager::LaunchCompleteEffect.Fire();
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Complete);
}

// ---- Fireworks -----------------------------------------------------------------------------------

struct FireworkCase {
    const char* name;
    int count;
};

class FireworkPairs : public ::testing::TestWithParam<FireworkCase> {};

// Count 6 goes up in three mirrored pairs at the pause, +0.25 s and +0.5 s of real time although time
// runs at half speed; an odd count sends the last one up alone.
TEST_P(FireworkPairs, GoUpBesideTheCharacterOnRealTimeDuringTheSlowMotion) {
    FinishRig rig;
    auto entry = FinishRig::Entry();
    entry.FireworkParameters.Count = GetParam().count;
    entry.FireworkParameters.PauseDurationBeforeLaunch = 0.15f;
    rig.Load(entry);
    rig.Step();
    // Copied, so index i stays the same firework for the whole test.
    const auto fireworks = rig.manager->Fireworks();
    ASSERT_EQ(static_cast<int>(fireworks.size()), GetParam().count);

    Time::SetTimeScale(0.5f);
    LevelManager::LaunchFireworkEffect.Fire();
    const double start = Time::UnscaledTimeSinceStart();
    // A negative time means not launched yet. A firework that never goes up keeps -1 and fails the
    // time check below.
    std::vector<double> launchedAt(fireworks.size(), -1.0);
    std::vector<glm::vec3> launchedFrom(fireworks.size());
    // 60 frames are 1 s of real time, enough for the last pair of six at 0.65 s. Delays counted in
    // scaled time would take twice as long and miss their expected moments.
    for (int frame = 0; frame < 60; ++frame) {
        rig.Step();
        for (std::size_t i = 0; i < fireworks.size(); ++i) {
            // Only the first frame that shows the launch is recorded. The entry is tested before
            // use because a firework removes itself after its burst.
            if (launchedAt[i] < 0.0 && fireworks[i] && fireworks[i]->IsLaunched()) {
                launchedAt[i] = Time::UnscaledTimeSinceStart() - start;
                launchedFrom[i] = fireworks[i]->GetTransform().Position();
            }
        }
    }

    const auto& character = rig.run.player->GetTransform();
    const glm::vec3 side = character.Right() * entry.FireworkParameters.DistanceToCharacter;
    for (std::size_t i = 0; i < fireworks.size(); ++i) {
        SCOPED_TRACE("firework " + std::to_string(i));
        // Integer division puts two neighbours on one moment: 0 and 1 at 0.15 s, 2 and 3 at 0.40
        // s, 4 and 5 at 0.65 s. With a count of five, index 4 goes up alone at 0.65 s.
        const double expected = 0.15 + 0.25 * static_cast<double>(i / 2);
        EXPECT_NEAR(launchedAt[i], expected, 1.5 * kFrame);
        // Even indices go to the character's right, odd ones to the left. The character is read
        // after the loop, so it has to stand still while the fireworks go up.
        ExpectNear(launchedFrom[i], character.Position() + (i % 2 == 0 ? side : -side));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, FireworkPairs,
                         ::testing::Values(FireworkCase{"Six", 6}, FireworkCase{"Five", 5}, FireworkCase{"One", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Completing ----------------------------------------------------------------------------------

TEST(LevelManager, CompletesOnlyOnceTheSuitcaseHasOpened) {
    FinishRig rig;
    rig.Load(FinishRig::Entry());
    rig.Step();
    auto* suitcase = rig.manager->GetSuitcase();
    ASSERT_NE(suitcase, nullptr);

    Time::SetTimeScale(0.5f);
    LevelManager::LaunchCompleteEffect.Fire();
    // Scaled time this time, unlike the fireworks: at half speed the 2.25 s take about 4.5 s of
    // real time, or 270 frames. The limit of 600 only keeps a completion that never comes from
    // looping forever.
    const double start = Time::TimeSinceStart();
    int frames = 0;
    int openedAt = -1;
    while (GameStateMachine::CurrentState() != GameStateType::Complete && frames < 600) {
        rig.Step();
        ++frames;
        // Takes the first inactive frame as the end of the opening, which works because the
        // suitcase counts as active until then.
        if (openedAt < 0 && !suitcase->IsActive()) {
            openedAt = frames;
        }
    }
    ASSERT_EQ(GameStateMachine::CurrentState(), GameStateType::Complete);
    // Without this, an opening that was never seen would leave -1 and the lower bound below would
    // pass by itself.
    ASSERT_GT(openedAt, 0);
    // Complete comes on the frame the opening ends or the next, never before.
    EXPECT_GE(frames, openedAt);
    EXPECT_LE(frames, openedAt + 1);
    // 1.2 + 0.05 + 1.0 s of scaled time; each wait starts counting on the frame after the last.
    EXPECT_NEAR(Time::TimeSinceStart() - start, 2.25, 5 * kFrame * 0.5f);
}

TEST(LevelManager, TheSequencesOfALevelStopWhenTheNextOneLoads) {
    FinishRig rig;
    rig.Load(FinishRig::Entry());
    rig.Step();
    LevelManager::LaunchFireworkEffect.Fire();
    LevelManager::LaunchCompleteEffect.Fire();
    // No frame runs between the events and this load, so both sequences are cut off right after
    // their start. The 3 s that follow outlast the 2.25 s a completion takes at normal speed.
    rig.Load(FinishRig::Entry());
    rig.StepSeconds(3.f);

    // The new level's fireworks wait for their own finish, and nothing completed the new level.
    for (const auto& firework : rig.manager->Fireworks()) {
        ASSERT_TRUE(firework);
        EXPECT_FALSE(firework->IsLaunched());
    }
    EXPECT_NE(GameStateMachine::CurrentState(), GameStateType::Complete);
}

TEST(LevelManager, TheWorldMapHidesTheFinishAreaUntilTheNextLoad) {
    FinishRig rig;
    rig.Load(FinishRig::Entry());
    rig.Step();
    const platform::Ref<platform::GameObject> first(rig.manager->FinishObjects());
    frame::Data::Hub::MapOpened.Fire();
    // The old area is still reachable through its Ref, so opening the map hides it without
    // destroying it.
    EXPECT_FALSE(first->ActiveSelf());
    rig.Load(FinishRig::Entry());
    rig.Step();
    EXPECT_TRUE(rig.manager->FinishObjects()->ActiveInHierarchy());
}

} // namespace
} // namespace stopgo::gameplay
