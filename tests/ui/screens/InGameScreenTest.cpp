/*
 * Covers what the player sees while a level runs: the countdown with its warning, the fanfare of
 * hard levels, the level numbers and progress bar, and the texts thrown by coin pick-ups. The
 * countdown is checked first as a plain formatter, then as a view built by hand against a real
 * timer in a headless game. The other tests launch levels from the lobby, fire hub events in place
 * of gameplay, and find the resulting objects by path or by type.
 */
#include "ui/screens/ingame/InGameScreen.h"
#include "frame/hub/Hub.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "support/HeadlessGame.h"
#include "ui/screens/ScreensGame.h"
#include "ui/screens/ingame/LevelCountdownTimerView.h"
#include "ui/screens/ingame/PopupText.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::HeadlessGame;
using stopgo::test::ScreensGame;
using ui::LevelCountdownTimerView;

namespace {

// Sees only the voices that exist at this moment, so it has to be asked while the clip can still
// be sounding, shortly after the launch.
bool SoundPlaying(const std::string& clip) {
    for (const auto& voice : platform::AudioSystem::Voices()) {
        if (voice.clip->Name() == clip) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(LevelCountdownTimerView, WritesMinutesAndWholeSecondsLeft) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 70.9 reads 01:10 and 59.99 stays at 00:59. Negative values
    // and NaN read as zero, and infinity is held at 5999:59, which is 359999 seconds.
    for (const Case& c : {Case{70.9f, "01:10"}, Case{9.5f, "00:09"}, Case{59.99f, "00:59"},
                          Case{60.f, "01:00"}, Case{600.f, "10:00"}, Case{0.f, "00:00"}, Case{-0.4f, "00:00"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "00:00"},
                          Case{std::numeric_limits<float>::infinity(), "5999:59"}}) {
        EXPECT_EQ(LevelCountdownTimerView::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

// The view against a real countdown, stepped frame by frame.
class CountdownViewTest : public testing::Test {
protected:
    static constexpr glm::vec4 kNormal{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 kWarning{1.f, 0.2f, 0.2f, 1.f};

    // Declared first, so the game exists before the timer and the view's objects are made and is
    // destroyed after the timer.
    HeadlessGame game;
    gameplay::LevelCountdownTimer timer;
    platform::Text* text = nullptr;
    platform::Image* clock = nullptr;
    LevelCountdownTimerView* view = nullptr;

    void SetUp() override {
        auto& root = platform::GameObject::Create("Timer");
        platform::RectTransform::Of(root);
        // Text and clock start out fully transparent, so a normal or warning colour found later
        // must have been set by the view.
        text = &ui::UiKit::Label(root.GetTransform(), "Text", "", 40.f, glm::vec4(0.f));
        clock = &ui::UiKit::Panel(ui::UiKit::Box(root.GetTransform(), "Clock", {0.f, 0.f}, {40.f, 40.f}),
                                  glm::vec4(0.f));
        LevelCountdownTimerView::Parts parts;
        parts.timeText = text;
        parts.clockImage = clock;
        parts.normalColor = kNormal;
        parts.warningColor = kWarning;
        view = &root.AddComponent<LevelCountdownTimerView>(parts);
        // The timer is handed over after the component has been added, and before the first frame
        // is stepped.
        view->Construct(timer);
    }
    float Scale() const { return view->GetTransform().LocalScale().x; }
};

TEST_F(CountdownViewTest, TheLastTenSecondsPulseInTheWarningColour) {
    timer.Start(70.9f);
    game.Step();
    EXPECT_EQ(text->GetText(), "01:10");
    EXPECT_EQ(text->Color(), kNormal);
    EXPECT_FALSE(view->IsWarningPlaying());

    // 9.5 is under the ten-second threshold, where 70.9 was above it; one frame is enough for text
    // and colours to follow.
    timer.Start(9.5f);
    game.Step();
    EXPECT_EQ(text->GetText(), "00:09");
    EXPECT_TRUE(view->IsWarningPlaying());
    EXPECT_EQ(text->Color(), kWarning);
    EXPECT_EQ(clock->Color(), kWarning);
    // The colours change at once, but the pulse needs some frames before the scale is measurably
    // above 1.
    game.Step(8);
    EXPECT_GT(Scale(), 1.01f) << "the view pulses";

    // A continue restarts the countdown above the threshold: the view calms down at once.
    timer.Start(30.f);
    game.Step();
    EXPECT_FALSE(view->IsWarningPlaying());
    EXPECT_EQ(text->Color(), kNormal);
    EXPECT_EQ(clock->Color(), kNormal);
    EXPECT_EQ(Scale(), 1.f);
    // The same eight frames that made the pulse visible above: a tween still running would have
    // moved the scale away from 1 again.
    game.Step(8);
    EXPECT_EQ(Scale(), 1.f) << "the pulse was killed, not left running";
}

TEST_F(CountdownViewTest, HidingTheViewStopsItsWarning) {
    timer.Start(5.f);
    game.Step(4);
    ASSERT_TRUE(view->IsWarningPlaying());
    // No frame is stepped after this, so scale, colour and warning have to be reset by the
    // deactivation itself.
    view->GetGameObject().SetActive(false);
    EXPECT_FALSE(view->IsWarningPlaying());
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_EQ(text->Color(), kNormal);
}

class InGameScreenTest : public testing::Test {
protected:
    ScreensGame game;
    void SetUp() override { ASSERT_TRUE(game.RunToLobby()); }
    // The steps depend on each other and stop at the first failure: Play is tapped only once the
    // level has loaded. The index counts from 0, so 6 is the level shown as 7.
    bool Launch(int levelIndex) {
        return game.LoadLevel(levelIndex) && game.Tap("LobbyScreen/PlayButton") &&
               game.CurrentScreen() == types::EScreenType::InGameScreen;
    }
};

TEST_F(InGameScreenTest, AHardLevelStartsWithItsFanfareAndANormalOneWithout) {
    struct Case {
        int levelIndex;
        const char* hardFx;
        const char* veryHardFx;
    };
    // Index 4 is a hard level, 19 a very hard one and 0 a normal one. A null path means that the
    // effect must not be there.
    for (const Case& c : {Case{4, "InGameScreen/HardLevelFx", nullptr},
                          Case{19, nullptr, "InGameScreen/VeryHardLevelFx"}, Case{0, nullptr, nullptr}}) {
        // A fanfare left over from the case before would be counted for this one, and the last
        // case expects none.
        platform::AudioSystem::StopAll();
        ASSERT_TRUE(Launch(c.levelIndex)) << c.levelIndex;
        game.StepSeconds(0.2f);
        EXPECT_EQ(platform::UiPath::Find("InGameScreen/HardLevelFx") != nullptr, c.hardFx != nullptr)
            << c.levelIndex;
        EXPECT_EQ(platform::UiPath::Find("InGameScreen/VeryHardLevelFx") != nullptr, c.veryHardFx != nullptr)
            << c.levelIndex;
        // Both difficulties share one clip; only the visual effect differs.
        EXPECT_EQ(SoundPlaying("hard_level_start"), c.hardFx || c.veryHardFx) << c.levelIndex;
        // Back to the lobby for the next case, as a restart does.
        frame::Data::Hub::Restart.Fire(types::LevelFinishData());
        ASSERT_TRUE(game.RunToLobby());
    }
}

TEST_F(InGameScreenTest, TheBarAndLevelNumbersFollowTheRun) {
    ASSERT_TRUE(Launch(6));
    EXPECT_EQ(platform::UiPath::Find("InGameScreen/CurrentLevel/Number/Text")
                  ->GetComponent<platform::Text>()
                  ->GetText(),
              "7");
    EXPECT_EQ(platform::UiPath::Find("InGameScreen/NextLevel/Number/Text")
                  ->GetComponent<platform::Text>()
                  ->GetText(),
              "8");
    EXPECT_EQ(platform::UiPath::Find("InGameScreen/ChallengeProgressBar"), nullptr);
    // The event stands in for driving, and its value has to arrive unchanged as the fill of the
    // bar.
    frame::Data::Hub::LevelProgressChanged.Fire(0.4f);
    auto* fill = platform::UiPath::Find("InGameScreen/NormalProgressBar/Track/FillArea");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->GetComponent<platform::Image>()->FillAmount(), 0.4f);
}

TEST_F(InGameScreenTest, EachPickUpThrowsItsOwnTextThatGoesBackToThePool) {
    ASSERT_TRUE(Launch(0));
    frame::Data::Hub::PickUpCoins.Fire(3);
    // The pause is short enough that the first text is still in use when the second starts, so two
    // texts must show and not one that was overwritten or summed to "+5".
    game.Step(6);
    frame::Data::Hub::PickUpCoins.Fire(2);
    game.Step();

    auto live = [] {
        std::vector<std::string> texts;
        // Without the argument the search skips texts that are back in the pool; the last check
        // passes true to count those too.
        for (auto* popup : platform::SceneManager::FindObjectsOfType<ui::PopupText>()) {
            EXPECT_TRUE(popup->IsFollowing());
            texts.push_back(popup->GetGameObject().GetComponentInChildren<platform::Text>()->GetText());
        }
        return texts;
    };
    auto texts = live();
    // Sorted because the order in which the search returns the texts is of no concern here.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+2", "+3"}));
    game.StepSeconds(0.8f);
    EXPECT_TRUE(live().empty()) << "each text is in use for about 0.65 s";
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<ui::PopupText>(true).size(), 2u)
        << "pooled, not destroyed";
}
