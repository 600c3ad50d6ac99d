/*
 * Checks how bonus and challenge levels are offered: on the special levels screen with its two
 * panels, and in the popups that announce a new level when level 0 is loaded. Each test first
 * writes the stored counts and flags, then opens the screen or loads the level, because that is
 * when they are read. The fixture records the popups shown, and its helpers read a panel's text
 * and button by UI path. Starting a level is judged by the manager's level type and the state
 * machine, not by the screen alone.
 */
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/screens/ScreensGame.h"
#include "ui/screens/speciallevels/BonusLevelsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using stopgo::test::ScreensGame;
using types::EPopupType;
using types::EScreenType;
using types::GameStateType;

namespace {

class SpecialLevelsScreenTest : public testing::Test {
protected:
    ScreensGame game;
    std::vector<EPopupType> popups;
    // Declared after the list its callback fills, so it is destroyed first and can't write to a
    // list that is gone.
    platform::Subscription popupWatch;

    void SetUp() override {
        ASSERT_TRUE(game.RunToLobby());
        // Subscribed after the lobby is reached, so popups shown during start-up aren't in the
        // list.
        popupWatch = game.Ui().OnPopupShowed().Add([this](EPopupType type) { popups.push_back(type); });
    }

    std::string Status(const char* panel) {
        auto* object = platform::UiPath::Find(std::string("SpecialLevelsScreen/") + panel + "/Status/Text");
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // A missing button also reads as not playable. The tests that expect false therefore check the
    // panel's status text as well, which proves that the panel is there.
    bool Playable(const char* panel) {
        auto* object = platform::UiPath::Find(std::string("SpecialLevelsScreen/") + panel + "/PlayButton");
        auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    // A fatal failure here leaves only this helper and the test body goes on, so the checks after
    // it may fail as well.
    void OpenFromTheTabBar() {
        ASSERT_TRUE(game.Tap("TabBar/SpecialLevelsTab"));
        game.StepSeconds(0.5f);
        ASSERT_EQ(game.CurrentScreen(), EScreenType::SpecialLevelsScreen);
    }
};

} // namespace

TEST_F(SpecialLevelsScreenTest, TheTabOpensThePanelsAndClearsBothBadges) {
    // Both flags are raised before the screen opens, so the checks at the end show that opening it
    // is what clears them.
    GameValues::SetHasNewSpecialLevels(true);
    GameValues::SetHasNewChallengeLevels(true);
    OpenFromTheTabBar();
    // With no bonus level unlocked the panel names the next level that unlocks one.
    EXPECT_EQ(Status("BonusPanel"), "AVAILABLE AFTER<br>LEVEL 5");
    EXPECT_FALSE(Playable("BonusPanel"));
    // The game scene cannot run a challenge level yet: its button stays off and says so.
    EXPECT_EQ(Status("ChallengePanel"), "CHALLENGES ARE<br>NOT AVAILABLE YET");
    EXPECT_FALSE(Playable("ChallengePanel"));
    EXPECT_FALSE(GameValues::HasNewSpecialLevels());
    EXPECT_FALSE(GameValues::HasNewChallengeLevels());

    ASSERT_TRUE(game.Tap("TabBar/LobbyTab"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
}

TEST_F(SpecialLevelsScreenTest, AnUnlockedBonusLevelIsCountedAndPlaysFromItsPanel) {
    // Two are unlocked and none has been played, so both count as available.
    GameValues::SetUnlockedBonusLevelsCount(2);
    OpenFromTheTabBar();
    EXPECT_EQ(Status("BonusPanel"), "AVAILABLE 2<br>BONUS LEVELS");
    ASSERT_TRUE(Playable("BonusPanel"));

    ASSERT_TRUE(game.Tap("SpecialLevelsScreen/BonusPanel/PlayButton"));
    game.StepSeconds(0.5f);
    // The button has to start a bonus level at once, without a stop in the lobby: the type, the
    // launch state and the in-game screen must all agree.
    EXPECT_EQ(game.Manager().LevelType(), types::LevelType::Bonus);
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Launch);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::InGameScreen);
}

TEST_F(SpecialLevelsScreenTest, EveryBonusLevelPlayedReadsComplete) {
    // Six unlocked and six played leave nothing to offer. The text must come from the two values
    // together, as the unlocked count alone would promise six levels.
    GameValues::SetUnlockedBonusLevelsCount(6);
    GameValues::SetCurrentBonusLevel(6);
    OpenFromTheTabBar();
    EXPECT_EQ(Status("BonusPanel"), "ALL BONUS<br>LEVELS COMPLETE");
    EXPECT_FALSE(Playable("BonusPanel"));
}

TEST_F(SpecialLevelsScreenTest, TheAnnouncementShowsOnceAndLaterKeepsTheLobby) {
    GameValues::SetUnlockedBonusLevelsCount(1);
    GameValues::SetShowNewBonusLevel(true);
    ASSERT_TRUE(game.LoadLevel(0));
    ASSERT_EQ(popups, std::vector{EPopupType::BonusLevelPopup});
    // Showing the announcement uses up its flag, which is why the second load below stays quiet.
    EXPECT_FALSE(GameValues::ShowNewBonusLevel());

    // Gives the popup half a second to come up before its button is tapped.
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Tap("BonusLevelPopup/LaterButton"));
    game.StepSeconds(1.f);
    EXPECT_EQ(platform::UiPath::Find("BonusLevelPopup"), nullptr);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    // Later must leave the level type alone, or the lobby's play button would start a bonus level.
    EXPECT_EQ(game.Manager().LevelType(), types::LevelType::Normal);

    // Loads the same level again with the unlocked count still at 1, so only the cleared flag can
    // keep the popup away.
    ASSERT_TRUE(game.LoadLevel(0));
    EXPECT_EQ(popups.size(), 1u) << "announced once";
    EXPECT_TRUE(game.Tap("LobbyScreen/PlayButton")) << "nothing covers the lobby any more";
}

TEST_F(SpecialLevelsScreenTest, PlayInTheAnnouncementLoadsTheBonusLevel) {
    GameValues::SetUnlockedBonusLevelsCount(1);
    GameValues::SetShowNewBonusLevel(true);
    ASSERT_TRUE(game.LoadLevel(0));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Tap("BonusLevelPopup/PlayButton"));
    game.StepSeconds(1.f);
    // The counterpart of Later: from the same starting values, only the tapped button decides the
    // level type.
    EXPECT_EQ(game.Manager().LevelType(), types::LevelType::Bonus);
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Launch);
}

// Needs no game, because the text is worked out from the status and the texts alone.
TEST(SpecialLevelsPanelText, NoThresholdLeftNeverReadsLevelMinusOne) {
    ui::SpecialLevelsPanel::Status status;
    // -1 means no further threshold. Nothing is available either, so the text must promise more
    // levels without naming a number.
    status.nextThreshold = -1;
    EXPECT_EQ(ui::SpecialLevelsPanel::StatusText(status, ui::BonusLevelsPanel::kTexts),
              "MORE BONUS LEVELS<br>COMING SOON");
    // An available level takes precedence over the missing threshold, and a count of 1 gives the
    // singular "LEVEL" where 2 gives "LEVELS".
    status.available = true;
    status.availableCount = 1;
    EXPECT_EQ(ui::SpecialLevelsPanel::StatusText(status, ui::BonusLevelsPanel::kTexts),
              "AVAILABLE 1<br>BONUS LEVEL");
}

TEST_F(SpecialLevelsScreenTest, TheChallengeAnnouncementOffersNoPlayWhileChallengesCannotRun) {
    GameValues::SetUnlockedChallengeLevelsCount(1);
    GameValues::SetShowNewChallengeLevel(true);
    ASSERT_TRUE(game.LoadLevel(0));
    ASSERT_EQ(popups, std::vector{EPopupType::ChallengeLevelPopup});
    game.StepSeconds(0.5f);
    auto* play = platform::UiPath::Find("ChallengeLevelPopup/PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->GetComponent<platform::Button>()->IsInteractable());
    // The tap's own result isn't checked. What counts is that a second later the level type is
    // still Normal and the popup is still open for Later.
    game.Tap("ChallengeLevelPopup/PlayButton");
    game.StepSeconds(1.f);
    EXPECT_EQ(game.Manager().LevelType(), types::LevelType::Normal);
    ASSERT_TRUE(game.Tap("ChallengeLevelPopup/LaterButton"));
    game.StepSeconds(1.f);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
}
