/*
 * Checks the lobby screen: which play button it shows for the next level, when a press on it
 * launches the level, and that settings can be opened and closed without blocking play. The
 * fixture brings the whole headless game to the lobby and only then records state changes, so a
 * test can compare the list with a single Launch. Touches go through the real UI by path, and the
 * effect is read from that list, the current screen and the collected error log.
 */
#include "frame/services/IUIService.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/screens/ScreensGame.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using stopgo::test::ScreensGame;
using types::EScreenType;
using types::GameStateType;

namespace {

class LobbyScreenTest : public testing::Test {
protected:
    ScreensGame game;
    std::vector<GameStateType> states;
    // Declared after states, so it is destroyed before the vector its handler writes to.
    platform::Subscription stateWatch;

    void SetUp() override {
        ASSERT_TRUE(game.RunToLobby());
        stateWatch = gameplay::GameStateMachine::StateChanged.Subscribe(
            [this](GameStateType state) { states.push_back(state); });
    }

    // The play buttons that can be seen and pressed.
    std::vector<platform::Button*> ShownPlayButtons() {
        std::vector<platform::Button*> buttons;
        std::vector<platform::Button*> shown;
        // Without a lobby the result is empty, so a caller's size check fails before it indexes
        // the list.
        if (auto* lobby = platform::UiPath::Find("LobbyScreen")) {
            lobby->GetComponentsInChildren(buttons);
        }
        for (auto* button : buttons) {
            // The loop filters by name alone; leaving out the rows of other difficulties rests on
            // GetComponentsInChildren.
            if (button->GetGameObject().Name() == "PlayButton") {
                shown.push_back(button);
            }
        }
        return shown;
    }
};

} // namespace

TEST_F(LobbyScreenTest, ShowsTheNextLevelOnTheOnePlayButtonOfItsDifficulty) {
    struct Case {
        int levelIndex;
        const char* row;
        const char* text;
    };
    // Indices are 0-based and the label adds one, so index 19 reads LEVEL 20. Loading the three in
    // turn on one lobby also checks that the previous row's button goes away when the difficulty
    // changes.
    for (const Case& c : {Case{4, "HardRow", "LEVEL 5"}, Case{19, "VeryHardRow", "LEVEL 20"},
                          Case{0, "NormalRow", "LEVEL 1"}}) {
        ASSERT_TRUE(game.LoadLevel(c.levelIndex)) << c.levelIndex;
        const auto shown = ShownPlayButtons();
        ASSERT_EQ(shown.size(), 1u) << c.levelIndex;
        EXPECT_EQ(shown[0]->GetTransform().Parent()->GetGameObject().Name(), c.row);
        ASSERT_NE(ui::UiKit::ButtonLabel(*shown[0]), nullptr);
        EXPECT_EQ(ui::UiKit::ButtonLabel(*shown[0])->GetText(), c.text);
    }
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(LobbyScreenTest, ATouchOnPlayLaunchesTheLevelIntoTheHud) {
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Launch});
    EXPECT_EQ(game.CurrentScreen(), EScreenType::InGameScreen);
    EXPECT_EQ(platform::UiPath::Find("LobbyScreen"), nullptr) << "the lobby has gone";
}

TEST_F(LobbyScreenTest, ADoublePressLaunchesOnce) {
    // Taps through UiPath directly, because game.Tap lets frames pass and the lobby would be gone
    // before the second press.
    ASSERT_TRUE(platform::UiPath::Tap("LobbyScreen/PlayButton"));
    platform::UiPath::Tap("LobbyScreen/PlayButton"); // the same frame: the lobby is still there
    game.Step(2);
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Launch});
}

TEST_F(LobbyScreenTest, PlayOutsideTheLevelStartDoesNothing) {
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    ASSERT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Launch);
    // The lobby shown over a level that already runs, as during a load or the finish.
    game.Ui().ShowScreen(EScreenType::LobbyScreen);
    game.Step();
    const auto shown = ShownPlayButtons();
    ASSERT_EQ(shown.size(), 1u);
    int clicks = 0;
    // A second listener on the same button proves that the tap arrived. Without it, an unchanged
    // state could just mean that the touch missed. The returned handle is kept so that it lives
    // through the tap.
    auto counting = shown[0]->OnClick().Add([&] { ++clicks; });
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(clicks, 1) << "the press reached the button";
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Launch});
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Launch);
}

TEST_F(LobbyScreenTest, ADifficultyWithoutItsRowStillLeavesAPlayButton) {
    ASSERT_TRUE(game.LoadLevel(4));
    auto* hard = platform::UiPath::Find("LobbyScreen/HardRow/PlayButton");
    ASSERT_NE(hard, nullptr);
    // The button is removed from the loaded lobby, and showing the screen again makes it choose a
    // button anew, now with none for the hard level.
    platform::SceneManager::DestroyImmediate(hard);
    game.Ui().ShowScreen(EScreenType::LobbyScreen);
    game.Step();

    const auto shown = ShownPlayButtons();
    ASSERT_EQ(shown.size(), 1u);
    // The normal row steps in, and the error below reports the gap, so the player can still start
    // the level.
    EXPECT_EQ(shown[0]->GetTransform().Parent()->GetGameObject().Name(), "NormalRow");
    EXPECT_TRUE(game.HasError("no play button for the difficulty hard"));
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Launch});
}

TEST_F(LobbyScreenTest, SettingsOpensItsPopupAndTheGameGoesOnOnceItIsClosed) {
    std::vector<types::EPopupType> popups;
    // Subscribed before the tap, so the popup's showing is not missed.
    auto watch = game.Ui().OnPopupShowed().Add([&](types::EPopupType type) { popups.push_back(type); });
    ASSERT_TRUE(game.Tap("LobbyScreen/SettingsButton"));
    EXPECT_EQ(popups, std::vector<types::EPopupType>{types::EPopupType::SettingsPopup});
    // Half a second for the popup to open before its close button is tapped, and the same again
    // for it to disappear.
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Tap("SettingsPopup/CloseButton"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(platform::UiPath::Find("SettingsPopup"), nullptr);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    // Play has to work again, which shows that the closed popup left nothing over the lobby that
    // takes the touch.
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Launch});
}
