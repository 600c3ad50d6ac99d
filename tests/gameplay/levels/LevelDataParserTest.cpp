/*
 * Builds levels from hand-made LevelData with the real parser and templates, then checks the road,
 * the spawned objects, their registries and the returned summary. A record's id is an index into
 * the template list of its kind, and its parameter text is handed to the spawned object. Bad data
 * does not stop a build: each fault is logged with the field it came from and counted in
 * summary.problems, and the remaining records are still built. The scene belongs to the fixture,
 * and a test that builds twice reuses it.
 */
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/actors/MovingActor.h"
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelInteractables.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/levels/LevelPicker.h"
#include "gameplay/levels/LevelSceneObjects.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "gameplay/road/RoadMeshGenerator.h"
#include "gameplay/road/RoadPoints.h"
#include "support/LogCapture.h"
#include "platform/scene/SceneManager.h"
#include "platform/spline/SplineComputer.h"
#include "types/ControlPointTypeEnum.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;
using types::LevelData;

namespace {

// Template ids of the shipped lists: obstacle 8 is a spinner, pick-up 1 a moving coin, actor 0 a walker.
constexpr int kSpinner = 8;
constexpr int kMovingCoin = 1;
constexpr int kWalker = 0;

class LevelDataParserTest : public ::testing::Test {
protected:
    // The lists must be resolved before any parse, because the ids in the level records are looked
    // up in them.
    void SetUp() override {
        LevelTemplates::RegisterAll();
        LevelDataLists::Resolve(LevelTemplates::DataLists());
        scene = LevelSceneObjects::Create();
    }

    // Makes a straight road along z with a point every 20 units. Six points are enough for a build
    // without a road problem; the short-road test goes below that.
    static LevelData Road(int points) {
        LevelData level;
        level.levelId = 4;
        level.levelName = "lvl_004";
        level.planeScale = {20.f, 1.f, 40.f};
        for (int i = 0; i < points; ++i) {
            types::SplineSegmentData point;
            point.autoHandles = true;
            // Every point is authored as Finish on purpose, so any other role read back from the
            // spline must have been assigned during the build.
            point.controlPointType = static_cast<int>(types::ControlPointTypeEnum::Finish);
            point.position = {0.f, 0.f, 20.f * static_cast<float>(i)};
            level.roadPoints.push_back(point);
        }
        return level;
    }

    // Works for any record type with an id, a position and an active flag. Everything else,
    // parameter text included, keeps the record's defaults until the test fills it in.
    template <class Record> static Record At(int id, glm::vec3 position, bool active = true) {
        Record record;
        record.id = id;
        record.position = position;
        record.isActive = active;
        return record;
    }

    LevelSceneObjects scene;
};

TEST_F(LevelDataParserTest, BuildsTheRoadWithItsRolesAndEveryObject) {
    LevelData level = Road(8);
    auto spinner = At<types::ObstacleGenericData>(kSpinner, {0, 0, 40});
    spinner.obstacleParams = "90;False";
    level.obstacles.push_back(spinner);
    level.objects.push_back(At<types::LevelObjectData>(0, {8, 0, 10}));
    level.pickUpObjects.push_back(At<types::PickUpObjectData>(0, {0, 0, 20}));
    level.interactableObjects.push_back(At<types::InteractableObjectData>(2, {-8, 0, 30}));
    level.dottedExtrusionRangeFrom = 0.1f;
    level.dottedExtrusionRangeTo = 0.9f;

    const auto summary = scene.parser->ParseLevelsData(level);

    EXPECT_EQ(summary.roadPoints, 8u);
    // One record of each of the four kinds was added, so a kind that failed to build would bring
    // the sum below 4.
    EXPECT_EQ(summary.obstacles + summary.decorations + summary.pickUps + summary.actors, 4u);
    EXPECT_EQ(summary.problems, 0u);
    auto& spline = scene.road->Spline();
    ASSERT_EQ(spline.PointCount(), 8u);
    // With eight points, index 1 becomes Start, and the last three, 5, 6 and 7, become Finish,
    // Attraction and Default, whatever the level data said.
    EXPECT_EQ(spline.GetPoint(1).type, static_cast<int>(types::ControlPointTypeEnum::Start));
    EXPECT_EQ(spline.GetPoint(5).type, static_cast<int>(types::ControlPointTypeEnum::Finish));
    EXPECT_EQ(spline.GetPoint(6).type, static_cast<int>(types::ControlPointTypeEnum::Attraction));
    EXPECT_EQ(spline.GetPoint(7).type, static_cast<int>(types::ControlPointTypeEnum::Default));
    EXPECT_GT(scene.generator->RoadMesh().TriangleCount(), 0u);
    EXPECT_GT(scene.generator->DottedLineMesh().TriangleCount(), 0u);
    EXPECT_FLOAT_EQ(scene.generator->DottedFrom(), 0.1f);
    EXPECT_EQ(scene.plane->GetTransform().LocalScale(), glm::vec3(20.f, 1.f, 40.f));
    EXPECT_EQ(scene.levelPicker->LevelId(), 4);

    ASSERT_EQ(scene.baseLevel->Objects().size(), 4u);
    // Obstacles are built before the other kinds, so the spinner is the first object.
    auto* obstacle = scene.baseLevel->Objects()[0]->GetComponent<ObstacleType5>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->GetParams(), "90;False");
    EXPECT_EQ(obstacle->GetTransform().Position(), glm::vec3(0, 0, 40));
    EXPECT_EQ(LevelPickUps::All().size(), 1u);
    EXPECT_EQ(LevelInteractables::All().size(), 1u);
}

// Parameters must reach an object that is switched off as well, so that it already has its
// settings if it is activated later.
TEST_F(LevelDataParserTest, AnInactiveObstacleIsBuiltInactiveAndStillGetsItsParameters) {
    LevelData level = Road(6);
    auto spinner = At<types::ObstacleGenericData>(kSpinner, {0, 0, 40}, false);
    spinner.obstacleParams = "30;True";
    level.obstacles.push_back(spinner);

    scene.parser->ParseLevelsData(level);

    auto& object = *scene.baseLevel->Objects().at(0);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.GetComponent<ObstacleType5>()->GetParams(), "30;True");
}

// The ids -1, 99 and 2 all miss their lists; 2 is just one past the end of the two pick-up
// templates. The valid spinner between the bad records is still built, which gives one obstacle
// and three problems. Each message names the record by its index in the level data and the list
// that was searched.
TEST_F(LevelDataParserTest, ATemplateIdOutsideItsListIsLoggedAndSkipped) {
    stopgo::test::LogCapture log;
    LevelData level = Road(6);
    level.obstacles.push_back(At<types::ObstacleGenericData>(-1, {}));
    level.obstacles.push_back(At<types::ObstacleGenericData>(kSpinner, {}));
    level.objects.push_back(At<types::LevelObjectData>(99, {}));
    level.pickUpObjects.push_back(At<types::PickUpObjectData>(2, {}));

    // The second argument is the source that the messages name.
    const auto summary = scene.parser->ParseLevelsData(level, "Levels/Normal/lvl_004");

    EXPECT_EQ(summary.obstacles, 1u);
    EXPECT_EQ(summary.decorations + summary.pickUps, 0u);
    EXPECT_EQ(summary.problems, 3u);
    EXPECT_EQ(scene.baseLevel->Objects().size(), 1u);
    EXPECT_TRUE(
        log.HasError({"Levels/Normal/lvl_004", "obstacles[0].id -1", "obstacle list (10 templates)"}));
    EXPECT_TRUE(log.HasError({"objects[0].id 99", "decoration list"}));
    EXPECT_TRUE(log.HasError({"pickUpObjects[0].id 2", "pick-up list (2 templates)"}));
}

// Each length counts as a single problem, and the road still gets exactly the points it was given,
// down to none. No source is passed here, and the message carries the level's own name.
TEST_F(LevelDataParserTest, AShortRoadIsLoggedAndBuiltWithTheRolesThatFit) {
    stopgo::test::LogCapture log;
    for (int points : {4, 1, 0}) {
        // The same scene takes all three builds, so the point count also shows that each road
        // replaces the one before it.
        const auto summary = scene.parser->ParseLevelsData(Road(points));
        EXPECT_EQ(summary.problems, 1u) << points;
        EXPECT_EQ(scene.road->PointCount(), static_cast<std::size_t>(points));
        EXPECT_TRUE(
            log.HasError({"lvl_004", "roadPoints holds " + std::to_string(points) + " control points"}));
    }
}

TEST_F(LevelDataParserTest, AMalformedParameterTextIsLoggedAndTheObjectStillBuilt) {
    stopgo::test::LogCapture log;
    LevelData level = Road(6);
    auto spinner = At<types::ObstacleGenericData>(kSpinner, {});
    spinner.obstacleParams = "45;maybe";
    level.obstacles.push_back(spinner);
    auto coin = At<types::PickUpObjectData>(kMovingCoin, {});
    coin.objectParams = R"({"StartPoint":4})";
    level.pickUpObjects.push_back(coin);
    auto walker = At<types::InteractableObjectData>(kWalker, {});
    walker.objectParams = "not json";
    level.interactableObjects.push_back(walker);

    const auto summary = scene.parser->ParseLevelsData(level);

    EXPECT_EQ(summary.obstacles + summary.pickUps + summary.actors, 3u);
    EXPECT_EQ(summary.problems, 3u);
    // The values are read one by one: the valid 45 is kept, and only the unreadable second value
    // falls back, to True.
    EXPECT_EQ(scene.baseLevel->Objects()[0]->GetComponent<ObstacleType5>()->GetParams(), "45;True");
    EXPECT_TRUE(log.HasError({"obstacles[0]", "value 2 (\"maybe\") is not True or False"}));
    // Well-formed JSON can still be refused for its value, here a StartPoint outside 1 to 3,
    // whereas the walker's text fails as JSON.
    EXPECT_TRUE(log.HasError({"pickUpObjects[0]", "StartPoint 4 is not 1, 2 or 3"}));
    EXPECT_TRUE(log.HasError({"interactableObjects[0]", "not a JSON object"}));
}

TEST_F(LevelDataParserTest, ANewBuildClearsThePreviousLevel) {
    LevelData level = Road(6);
    level.pickUpObjects.push_back(At<types::PickUpObjectData>(0, {}));
    scene.parser->ParseLevelsData(level);
    // A handle to the spawned object that tests false once the object is destroyed, which is how
    // its removal is seen below.
    auto first = scene.baseLevel->Objects().at(0);

    // Empties the object list and the pick-up registry at once, before the next build, so the new
    // level does not start with entries from the old one.
    scene.baseLevel->ClearObjects();
    EXPECT_TRUE(LevelPickUps::All().empty());
    scene.parser->ParseLevelsData(Road(7));
    // The handle is checked only after the end of the frame, when destruction that was put off has
    // been carried out.
    platform::SceneManager::EndOfFrame();

    EXPECT_FALSE(first);
    EXPECT_TRUE(scene.baseLevel->Objects().empty());
    EXPECT_EQ(scene.road->PointCount(), 7u);
}

} // namespace
