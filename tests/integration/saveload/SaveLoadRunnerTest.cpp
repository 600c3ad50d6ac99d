/*
 * Puts a SaveLoadRunner into a headless scene and reads the stored local copy to learn when it
 * writes. The fixture extends SaveStackTest with one scene object that carries the runner and a
 * component asking for saves, both bound to the same coordinator. Tests synchronise first, or
 * start to, then step frames, pause or quit the engine, and check the saved version together with
 * the coordinator's request flag.
 */
#include "integration/saveload/SaveStack.h"

#include "frame/saveload/SaveLoadRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"

using namespace stopgo;
using namespace stopgo::integration::testing;

namespace {

// Asks for saves from its Update, as game code does during a frame.
class SaveRequester final : public platform::Component {
public:
    // Must be set before a frame runs with requestsPerFrame above 0, since Update dereferences it
    // without a check.
    frame::SaveLoadCoordinator* coordinator = nullptr;
    int requestsPerFrame = 0;

protected:
    void Update() override {
        for (int i = 0; i < requestsPerFrame; ++i) {
            coordinator->RequestSave();
        }
    }
};

class SaveLoadRunnerTest : public SaveStackTest {
protected:
    void SetUp() override {
        SaveStackTest::SetUp();
        auto& object = platform::GameObject::Create("SaveLoadRunner");
        object.AddComponent<frame::SaveLoadRunner>().Construct(coordinator);
        requester = &object.AddComponent<SaveRequester>();
        requester->coordinator = &coordinator;
    }
    // The runner holds the coordinator, which goes before the game's own teardown quits the engine.
    void TearDown() override { platform::SceneManager::Clear(); }

    // Gives 0 when no local copy is stored; the first save of a new record makes it 1.
    int SavedVersion() const {
        const auto copy = LocalCopy();
        return copy ? copy->Metadata.SaveVersion : 0;
    }

    SaveRequester* requester = nullptr;
};

TEST_F(SaveLoadRunnerTest, RequestsOfOneFrameMakeOneSaveInThatFrame) {
    ASSERT_TRUE(Synchronize());
    requester->requestsPerFrame = 2;
    game.Step();
    EXPECT_EQ(SavedVersion(), 1);
    EXPECT_FALSE(coordinator.IsSaveRequested());
    // With requests still coming, the five frames below would ask for saves again.
    requester->requestsPerFrame = 0;
    game.Step(5);
    EXPECT_EQ(SavedVersion(), 1); // no request, no save
}

TEST_F(SaveLoadRunnerTest, GoingToTheBackgroundAndQuittingSaveAtOnce) {
    ASSERT_TRUE(Synchronize());
    coordinator.RequestSave();
    game.GetEngine().SetPaused(true);
    EXPECT_EQ(SavedVersion(), 1);
    EXPECT_FALSE(coordinator.IsSaveRequested());
    game.GetEngine().SetPaused(false); // coming back writes nothing
    EXPECT_EQ(SavedVersion(), 1);
    // No request is pending here, yet quitting still writes: the version goes from 1 to 2.
    game.GetEngine().Quit();
    EXPECT_EQ(SavedVersion(), 2);
}

TEST_F(SaveLoadRunnerTest, RequestDuringSynchronisationIsUsedUpAndWritesNothing) {
    SignIn();
    StartSynchronize();
    coordinator.RequestSave();
    game.Step();
    EXPECT_FALSE(coordinator.IsSaveRequested());
    EXPECT_TRUE(Logged("nothing was written"));
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 20));
    // A request carried over past the synchronisation would be written in these frames and lift
    // the version above 0.
    game.Step(3);
    EXPECT_EQ(SavedVersion(), 0);
    EXPECT_EQ(countingCloud.uploads, 0);
}

TEST_F(SaveLoadRunnerTest, ASaveAskedForByATweensEndIsWrittenInThatFrame) {
    ASSERT_TRUE(Synchronize());
    float value = 0.f;
    bool ended = false;
    platform::Tween tween =
        platform::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 0.1f);
    tween.OnComplete([&] {
        ended = true;
        coordinator.RequestSave();
    });
    // Leaves the loop right after the frame in which the 0.1 s tween ends, so the checks below see
    // that very frame; the cap of 30 keeps a tween that never ends from hanging the test.
    for (int i = 0; i < 30 && !ended; ++i) {
        game.Step();
    }
    ASSERT_TRUE(ended);
    EXPECT_FALSE(coordinator.IsSaveRequested());
    EXPECT_EQ(SavedVersion(), 1) << "tweens end after the components' late phase; the save waits for them";
}

TEST_F(SaveLoadRunnerTest, CoinChangesThroughGameValuesAreSavedByTheRunner) {
    auto& values = platform::GameObject::Create("GameValues");
    values.AddComponent<GameValues>().Construct(coordinator);
    ASSERT_TRUE(Synchronize());
    // Both changes come before the one step, so they share a save: 25 + 5 = 30 coins at version 1.
    GameValues::AddCoins(25);
    GameValues::AddCoins(5);
    game.Step();
    ASSERT_TRUE(LocalCopy().has_value());
    EXPECT_EQ(LocalCopy()->Coins, 30);
    EXPECT_EQ(SavedVersion(), 1);
}

} // namespace
