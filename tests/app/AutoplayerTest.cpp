#include "app/autoplay/Autoplayer.h"

#include "app/GameInstall.h"
#include "frame/hub/Hub.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "types/LevelFinishData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::app {
namespace {

using types::GameStateType;

// The whole game headless, with the autoplayer stepping it as the runner does, and stand-ins for
// the screens it leaves states through: a button on an object named for the screen, on a canvas
// above the game's own, under names of their own so the game's real screens do not answer.
class AutoplayerTest : public testing::Test {
protected:
    AutoplayerTest() {
        installed = std::make_unique<InstalledGame>(game.GetEngine());
        // Start-up gets at most 600 frames. The check is an EXPECT because the ASSERT macros
        // return from the function, which a constructor does not allow.
        EXPECT_TRUE(game.RunUntil([this] { return installed->IsStartupFinished(); }, 600));
        auto& canvas = platform::GameObject::Create("TestScreens");
        canvas.AddComponent<platform::Canvas>().SetSortingOrder(30000);
        screens = &canvas.GetTransform();
    }

    // A screen with one button at its centre; clicks run onClick and are counted.
    platform::GameObject& Screen(const std::string& screen, const std::string& button,
                                 std::function<void()> onClick) {
        auto& root = platform::GameObject::Create(screen, screens);
        platform::RectTransform::Of(root).Stretch();
        auto& object = platform::GameObject::Create(button, &root.GetTransform());
        platform::RectTransform::Of(object).SetSizeDelta({300.f, 120.f});
        object.AddComponent<platform::Image>();
        // onClick is captured by copy because the parameter ends with this call, while the clicks
        // come later. The subscription goes into the fixture so that it lasts as long as the test.
        subscriptions.push_back(object.AddComponent<platform::Button>().OnClick().Add([this, onClick] {
            ++clicks;
            onClick();
        }));
        return object;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // BeforeStep has to come first, so that what the autoplayer decides goes into the
            // frame that follows.
            autoplayer.BeforeStep();
            game.Step();
        }
    }
    // Steps until the game is in that state, then once more so the autoplayer has seen it.
    bool FramesUntil(GameStateType state, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // Read before the step, which gives the extra frame after the state is reached. It
            // also means that with maxFrames 60 the state must be there after 59 frames; reached
            // on the 60th, it is too late.
            const bool there = gameplay::GameStateMachine::CurrentState() == state;
            Frames(1);
            if (there) {
                return true;
            }
        }
        return false;
    }
    // Dereferences the instance unchecked, so it is for use after start-up, when the manager
    // exists.
    static gameplay::GameManager& Manager() { return *gameplay::GameManager::Instance(); }

    test::HeadlessGame game;
    std::unique_ptr<InstalledGame> installed; // after the game: dropped before its engine
    platform::Transform* screens = nullptr;
    std::vector<platform::Subscription> subscriptions;
    std::vector<std::string> lines;
    // Declared after lines, which its callback appends to, so it is destroyed before them. The
    // paths come as a screen and its button for the lobby, the completed and the failed screen.
    Autoplayer autoplayer{3,
                          [this](const std::string& line) { lines.push_back(line); },
                          {"TestLobby", "TestLobby/PlayButton", "TestComplete", "TestComplete/CollectButton",
                           "TestFailed", "TestFailed/RestartButton"}};
    int clicks = 0;
};

TEST_F(AutoplayerTest, StartsTheLevelByTappingTheLobbysPlayButton) {
    ASSERT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Start);
    // The button's handler is what calls Play, as the real lobby would; the single click then
    // shows that the level began through the button.
    Screen("TestLobby", "PlayButton", [] { Manager().Play(); });
    ASSERT_TRUE(FramesUntil(GameStateType::Launch, 60));
    EXPECT_EQ(clicks, 1);
    Frames(30);
    EXPECT_EQ(clicks, 1) << "a running level is not tapped again";
}

TEST_F(AutoplayerTest, WaitsForTheCollectButtonToBeActiveBeforeLeavingACompletedLevel) {
    // No TestLobby is built here, so this start adds no click, and the count of 1 at the end
    // belongs to the collect button alone.
    ASSERT_TRUE(FramesUntil(GameStateType::Launch, 60)) << "no lobby button: started directly";
    auto& collect = Screen("TestComplete", "CollectButton", [] { Manager().LoadNextNormalLevel(); });
    // Hidden before the state changes, so the autoplayer has no frame in which it could tap the
    // button early.
    collect.SetActive(false);
    Manager().SetState(GameStateType::Complete);
    Frames(60);
    // Sixty frames in the completed state still give one line: the level is reported once, not on
    // each frame spent waiting.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(": complete "), std::string::npos) << lines[0];
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Complete)
        << "no level loaded meanwhile";

    collect.SetActive(true);
    ASSERT_TRUE(FramesUntil(GameStateType::Launch, 30)) << "collected, then the next level started";
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutoplayerTest, RestartsAFailedLevelThroughTheRestartButtonAndReportsOnlyItsLastTry) {
    int restarts = 0;
    // Counts restarts from whatever source. Had the autoplayer fired one besides the button's, the
    // count would run ahead of the attempt number.
    auto counting = frame::Data::Hub::Restart.Subscribe([&](const types::LevelFinishData&) { ++restarts; });
    Screen("TestFailed", "RestartButton",
           [] { frame::Data::Hub::Restart.Fire(types::LevelFinishData(0.f, 0.f, 0, false)); });
    ASSERT_TRUE(FramesUntil(GameStateType::Launch, 60));
    // Stops one short of the limit: with a limit of 3, tries 1 and 2 are restarted here and the
    // third failure is the one set after the loop.
    for (int attempt = 1; attempt < Autoplayer::kMaxTries; ++attempt) {
        Manager().SetState(GameStateType::PreFail);
        ASSERT_TRUE(FramesUntil(GameStateType::Launch, 30)) << "restarted and started again";
        EXPECT_EQ(clicks, attempt);
        EXPECT_EQ(restarts, attempt) << "the autoplayer did not restart it itself as well";
        EXPECT_TRUE(lines.empty()) << "a try that is not the last has no line";
    }
    Manager().SetState(GameStateType::PreFail);
    // Plain frames instead of FramesUntil, because no further launch is awaited after the last
    // try.
    Frames(2);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(lines[0].rfind("level 1 ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(": failed "), std::string::npos) << lines[0];
    // All the tries together count as one level played, and none as completed.
    EXPECT_EQ(autoplayer.Played(), 1);
    EXPECT_EQ(autoplayer.Completed(), 0);
}

} // namespace
} // namespace stopgo::app
