/*
 * Runs the world map in a headless game and checks where the camera target and the cloud stand,
 * which signals fire and in what order. The map first shows the level before the current one;
 * StartWorldMap then runs a routine that waits, glides the camera to the current level and lets
 * boxes, markers and buttons catch up. The fixture turns the map's static signals into one list of
 * text lines, and tests step a counted number of frames and compare that list and the positions.
 * The pure choices of point, place and marker state are tested without a scene.
 */
#include "gameplay/worldmap/WorldMapManager.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "gameplay/worldmap/CloudPointsManager.h"
#include "gameplay/worldmap/MapLevelMarker.h"
#include "gameplay/worldmap/WorldMapAttraction.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/HeadlessGame.h"
#include "types/AdWatchedData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::platform;
using frame::Data::GameValues;
using frame::Data::Hub;
using gameplay::CloudPointsManager;
using gameplay::WorldMapManager;

namespace {

Transform& Point(const std::string& name, glm::vec3 position) {
    auto& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    return object.GetTransform();
}

// A map with camera points every 5 levels (x = 10 per level) and cloud places after levels 5, 10, 20.
class WorldMapManagerTest : public testing::Test {
protected:
    // Declared first so that the game exists before the initialisers below create objects in it.
    test::HeadlessGame game;
    Transform& target = Point("CameraTarget", glm::vec3(0.f));
    Transform& cloud = Point("Cloud", glm::vec3(0.f));
    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the list its handlers write to.
    SubscriptionBag watches;

    // Four signals share one list, which lets a test check their order against each other and not
    // just their number.
    WorldMapManagerTest() {
        watches += WorldMapManager::OnMapRoutineStarted().Subscribe([this] { events.push_back("started"); });
        watches += WorldMapManager::UpdateBoxes().Subscribe(
            [this](int level) { events.push_back("boxes " + std::to_string(level)); });
        watches += WorldMapManager::MapLevelUpdated().Subscribe(
            [this](int level) { events.push_back("markers " + std::to_string(level)); });
        watches += WorldMapManager::ShowButtons().Subscribe([this] { events.push_back("buttons"); });
    }

    // Builds a fresh map on each call. A test sets the current level first, because the new map
    // takes its starting view from it.
    WorldMapManager& MakeMap() {
        auto& root = GameObject::Create("WorldMap");
        WorldMapManager::Parts parts;
        parts.cameraFollowTarget = &target;
        // Camera points land at x = 0, 50 and 100, so an x position tells which point was used.
        for (int level : {0, 5, 10}) {
            parts.cameraPoints.push_back({level, Ref<Transform>(Point("Camera" + std::to_string(level),
                                                                      glm::vec3(level * 10.f, 0.f, 0.f)))});
        }
        std::vector<gameplay::CloudPositionForLevel> clouds;
        // A cloud place's y equals its level, so a cloud at y = 10 stands at the place that serves
        // until level 10.
        for (int until : {5, 10, 20}) {
            clouds.push_back(
                {until, Ref<Transform>(Point("Cloud" + std::to_string(until), glm::vec3(0.f, until, 0.f)))});
        }
        // The cloud manager has to exist before the map manager, which receives its address in
        // parts.
        parts.cloudPointsManager = &root.AddComponent<CloudPointsManager>(cloud, clouds);
        return root.AddComponent<WorldMapManager>(parts);
    }
};

} // namespace

TEST(WorldMapPlaces, CameraPointsAndCloudPlacesFollowTheLevel) {
    // The result is an index, not a level: the highest point not above the level wins. Level 7
    // lies between 5 and 10 and gives index 1, while -1 is below every point and falls to the
    // lowest, index 0.
    for (const auto& [level, point] :
         std::vector<std::pair<int, int>>{{7, 1}, {3, 0}, {5, 1}, {12, 2}, {-1, 0}}) {
        EXPECT_EQ(WorldMapManager::ChooseCameraPoint({0, 5, 10}, level), point) << level;
    }
    EXPECT_EQ(WorldMapManager::ChooseCameraPoint({10, 0, 5}, 7), 2)
        << "points are taken by level, not as stored";
    EXPECT_EQ(WorldMapManager::ChooseCameraPoint({}, 3), -1);
    // Clouds look the other way, to the first place whose level is still above the given one.
    // Level 5 has therefore already left place 5 and gives index 1, and level 25, past them all,
    // keeps the last.
    for (const auto& [level, place] :
         std::vector<std::pair<int, int>>{{3, 0}, {5, 1}, {7, 1}, {12, 2}, {25, 2}}) {
        EXPECT_EQ(CloudPointsManager::ChoosePosition({5, 10, 20}, level), place) << level;
    }
    EXPECT_EQ(CloudPointsManager::ChoosePosition({20, 5, 10}, 3), 0)
        << "below every entry: the first as stored";
    // -1 is the answer when there is nothing to choose from, so a caller has to check it before
    // indexing.
    EXPECT_EQ(CloudPointsManager::ChoosePosition({}, 3), -1);
}

TEST_F(WorldMapManagerTest, TheCameraGlidesFromThePreviousLevelToTheCurrentOneAndTheMapCatchesUp) {
    // The map opens as if level 9 were current: camera point 5 at x = 50, and the cloud at place
    // 10, since 10 is the first place above 9. Level 10 itself has the camera at x = 100 and the
    // cloud at place 20.
    GameValues::SetCurrentLevel(10);
    MakeMap();
    game.Step();
    EXPECT_EQ(target.Position(), glm::vec3(50.f, 0.f, 0.f)) << "level 9 uses level 5's point";
    EXPECT_EQ(cloud.Position(), glm::vec3(0.f, 10.f, 0.f));
    EXPECT_TRUE(GameValues::IsMapShownThisSession());

    WorldMapManager::StartWorldMap();
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    game.Step(100); // 1.7 s delay, less a frame
    EXPECT_EQ(target.Position(), glm::vec3(50.f, 0.f, 0.f));
    EXPECT_EQ(cloud.Position(), glm::vec3(0.f, 10.f, 0.f));
    // The cloud jumps to its new place while the camera is still between 50 and 100; the tolerance
    // of 3 allows for the exact frame the glide began on.
    game.Step(32);
    EXPECT_EQ(cloud.Position(), glm::vec3(0.f, 20.f, 0.f)) << "the cloud moves on for level 10";
    EXPECT_NEAR(target.Position().x, 75.f, 3.f) << "half way through the glide";
    EXPECT_EQ(events.size(), 1u);
    game.Step(30);
    EXPECT_EQ(target.Position(), glm::vec3(100.f, 0.f, 0.f));
    // After 100 + 32 + 30 = 162 frames the glide is over, and only then do boxes, markers and
    // buttons follow, in this order.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "boxes 10", "markers 10", "buttons"}));

    WorldMapManager::StartWorldMap();
    game.Step(200);
    EXPECT_EQ(events.size(), 4u) << "once per visit, even after it has ended";
    Hub::MapLobbyScreenClosed.Fire();
    EXPECT_EQ(events.size(), 4u) << "a close after the end changes nothing on the map";
}

TEST_F(WorldMapManagerTest, ClosingDuringTheGlideJumpsToTheEndWithoutTheButtons) {
    // The previous level, 10, and level 11 share the camera point at x = 100, so the target has
    // the same place before and after, and the events are what shows the jump.
    GameValues::SetCurrentLevel(11);
    MakeMap();
    game.Step();
    EXPECT_EQ(target.Position(), glm::vec3(100.f, 0.f, 0.f));
    WorldMapManager::StartWorldMap();
    // Twenty frames fall within the starting delay; the close has to finish the routine from there
    // too.
    game.Step(20);
    Hub::MapLobbyScreenClosed.Fire();
    // Boxes and markers are brought up to date at once, inside Fire, with no frame stepped.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "boxes 11", "markers 11"}));
    EXPECT_EQ(target.Position(), glm::vec3(100.f, 0.f, 0.f));
    game.Step(200);
    EXPECT_EQ(events.size(), 3u) << "the stopped routine never resumes";
}

TEST_F(WorldMapManagerTest, OneAdWatchHandlerServesEveryMapAndAnEarlyInterstitialWaitsForTheMap) {
    // Counted relative to the start, as other parts of the game may listen to the same signal.
    const std::size_t before = Hub::AdWatch.SubscriberCount();
    for (int i = 0; i < 3; ++i) {
        WorldMapManager& map = MakeMap();
        game.Step();
        SceneManager::Destroy(&map.GetGameObject());
        game.Step();
    }
    // Three maps came and went, yet one subscription was added and it remains: the handler belongs
    // to the class and not to a single map.
    EXPECT_EQ(Hub::AdWatch.SubscriberCount(), before + 1);

    const types::AdWatchedData rewarded{types::AdType::Rewarded, "1", "p", "watched", "default"};
    const types::AdWatchedData interstitial{types::AdType::Interstitial, "1", "p", "watched", "default"};
    Hub::AdWatch.Fire(rewarded);
    // A rewarded ad does not ask for the routine; only the interstitial below does.
    EXPECT_FALSE(WorldMapManager::IsRoutineRequireStart());
    Hub::AdWatch.Fire(interstitial);
    EXPECT_TRUE(WorldMapManager::IsRoutineRequireStart()) << "no map: the start waits for one";
    EXPECT_TRUE(events.empty());

    GameValues::SetCurrentLevel(2);
    MakeMap();
    game.Step();
    EXPECT_EQ(events, std::vector<std::string>{"started"}) << "the new map starts as it comes";
    // Starting consumes the request, so a later map would not start by itself on account of the
    // same ad.
    EXPECT_FALSE(WorldMapManager::IsRoutineRequireStart());
}

TEST(MapLevelMarkerStates, AMarkerIsFinishedCurrentNextOrLockedFromTheReferenceLevel) {
    using gameplay::LevelState;
    using gameplay::MapLevelMarker;
    struct Case {
        int n;
        int r;
        LevelState state;
    };
    // With r as reference, a lower n is finished, r itself current, r + 1 next and anything beyond
    // locked. The last row shows that the rule also holds for a reference of -1, where level 0 is
    // next.
    for (const Case& c : {Case{2, 5, LevelState::Finished}, Case{5, 5, LevelState::Current},
                          Case{6, 5, LevelState::NextLevel}, Case{7, 5, LevelState::Locked},
                          Case{0, -1, LevelState::NextLevel}}) {
        EXPECT_EQ(MapLevelMarker::GetStateByLevel(c.n, c.r), c.state) << c.n << " from " << c.r;
    }
}

TEST_F(WorldMapManagerTest, AMarkerShowsThePreviousStateUntilTheGlideArrives) {
    GameValues::SetCurrentLevel(4);
    WorldMapManager& map = MakeMap();
    auto& object = GameObject::Create("Marker3", &map.GetTransform());
    auto& marker = object.AddComponent<gameplay::MapLevelMarker>(3, nullptr, nullptr, nullptr);
    // The reference is level 3 until the glide ends, so marker 3 is current; afterwards it is 4,
    // and 3 lies below it.
    EXPECT_EQ(marker.MarkerState(), gameplay::LevelState::Current)
        << "level 4 shown as it was before it was won";
    WorldMapManager::StartWorldMap();
    // 200 frames run well past the 162 that the glide test needs.
    game.Step(200);
    EXPECT_EQ(marker.MarkerState(), gameplay::LevelState::Finished);
}

TEST_F(WorldMapManagerTest, AnAttractionUnpacksWhenTheGlideReachesItsLevelAndOnePassedJustStands) {
    GameValues::SetCurrentLevel(5);
    WorldMapManager& map = MakeMap();
    const auto attraction = [&map](const std::string& name,
                                   int unlockLevel) -> gameplay::WorldMapAttraction& {
        auto& holder = GameObject::Create(name, &map.GetTransform());
        auto& statue = GameObject::Create(name + "Statue", &holder.GetTransform());
        // A scale other than 1 shows that unpacking ends at the statue's own scale and not at a
        // fixed one.
        statue.GetTransform().SetLocalScale(glm::vec3(2.f));
        auto& box = GameObject::Create(name + "Box", &holder.GetTransform());
        return holder.AddComponent<gameplay::WorldMapAttraction>(statue.GetTransform(), box.GetTransform(),
                                                                 unlockLevel);
    };
    auto& passed = attraction("Passed", 2);
    auto& reached = attraction("Reached", 5);
    auto& later = attraction("Later", 8);
    // The helpers find the children by index, so the statue must be created before the box.
    const auto statue = [](gameplay::WorldMapAttraction& a) -> Transform& {
        return *a.GetTransform().GetChild(0);
    };
    const auto box = [](gameplay::WorldMapAttraction& a) -> GameObject& {
        return a.GetTransform().GetChild(1)->GetGameObject();
    };
    // Level 5 is current and level 4 is shown first: 2 is already passed and stands without a box,
    // whereas 5 still has its box until the glide arrives.
    EXPECT_FALSE(box(passed).ActiveSelf());
    EXPECT_EQ(statue(passed).LocalScale(), glm::vec3(2.f));
    EXPECT_TRUE(box(reached).ActiveSelf());

    WorldMapManager::StartWorldMap();
    game.Step(165); // the glide has arrived
    EXPECT_TRUE(reached.IsUnpacking());
    EXPECT_FALSE(statue(later).GetGameObject().ActiveSelf()) << "a later attraction stays packed away";
    EXPECT_FALSE(passed.IsUnpacking());
    // Another 80 frames are enough for the unpacking to finish: the statue is at full scale and
    // the box is gone.
    game.Step(80);
    EXPECT_FALSE(reached.IsUnpacking());
    EXPECT_EQ(statue(reached).LocalScale(), glm::vec3(2.f));
    EXPECT_FALSE(box(reached).ActiveSelf());
}
