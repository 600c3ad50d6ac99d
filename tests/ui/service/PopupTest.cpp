/*
 * Pins the life of a popup from opening to its close action: fades, repeated opening, reopening
 * from a callback, and stacking. Each test registers a popup type with a fade-in and a fade-out
 * time, opens it through the UI service and hides it. A time of zero makes the closing complete
 * within the call, while other times need stepped seconds.
 */
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/base/BasePopup.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using stopgo::test::UiTestGame;
using types::EPopupType;

namespace {

class PopupTest : public testing::Test {
protected:
    UiTestGame ui;
    std::vector<EPopupType> showed;
    // Uses both members above in its initialiser, so it has to stay declared after them.
    platform::Subscription showedWatch =
        ui.Ui().OnPopupShowed().Add([this](EPopupType t) { showed.push_back(t); });

    // Hands the close action to the service and returns the popup by reference, so tests can
    // compare addresses to see whether an object was reused.
    ui::BasePopup& Open(EPopupType type, std::function<void()> onClose = {}) {
        ui::BasePopup* popup = ui.Ui().ShowPopupAndGet(type, std::move(onClose));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

} // namespace

TEST_F(PopupTest, AFadeOutOfZeroClosesDeactivatesAndRunsTheCloseActionWithinHide) {
    ui.RegisterTestPopup(EPopupType::RateUsPopup, 0.f, 0.f);
    int closed = 0;
    ui::BasePopup& popup = Open(EPopupType::RateUsPopup, [&] { ++closed; });
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.PopupType(), EPopupType::RateUsPopup);
    EXPECT_EQ(showed, std::vector<EPopupType>{EPopupType::RateUsPopup});

    // No frame is stepped between this call and the checks, so all of the closing has to happen
    // inside it.
    popup.Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(PopupTest, OpeningAnOpenPopupAgainKeepsBothCloseActionsAndEachRunsOnce) {
    ui.RegisterTestPopup(EPopupType::SettingsPopup, 0.f, 0.f);
    int first = 0;
    int second = 0;
    ui::BasePopup& popup = Open(EPopupType::SettingsPopup, [&] { ++first; });
    EXPECT_EQ(&Open(EPopupType::SettingsPopup, [&] { ++second; }), &popup);
    popup.Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Opened without an action this time: the counts staying at 1 show that earlier actions were
    // dropped once they had run.
    Open(EPopupType::SettingsPopup);
    popup.Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupTest, ACloseActionThatReopensThePopupAddsOneThatOnlyTheNextCloseRuns) {
    ui.RegisterTestPopup(EPopupType::BonusLevelPopup, 0.f, 0.f);
    int reopenedClosed = 0;
    // The action adds a new one while the popup is still closing. The closing has to set its own
    // actions apart first, or the new one would run at once and the popup would end up hidden.
    ui::BasePopup& popup = Open(EPopupType::BonusLevelPopup, [&] {
        ui.Ui().ShowPopup(EPopupType::BonusLevelPopup, [&] { ++reopenedClosed; });
    });
    popup.Hide();
    EXPECT_EQ(reopenedClosed, 0);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf()) << "shown again by the close action";
    popup.Hide();
    EXPECT_EQ(reopenedClosed, 1);
}

TEST_F(PopupTest, FadesRunOnScaledTimeAndTheCloseActionWaitsForTheFadeOut) {
    ui.RegisterTestPopup(EPopupType::ChallengeLevelPopup, 0.5f, 1.f);
    int closed = 0;
    ui::BasePopup& popup = Open(EPopupType::ChallengeLevelPopup, [&] { ++closed; });
    auto* group = popup.GetGameObject().GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // Halfway through the 0.5 second fade-in. The bounds are wide, so the shape of the curve isn't
    // fixed.
    ui.StepSeconds(0.25f);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 1.f);
    // 0.25 + 0.35 = 0.6 seconds, just past the end of the fade-in.
    ui.StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);

    popup.Hide();
    EXPECT_FALSE(group->Interactable()) << "a closing popup takes no more taps";
    EXPECT_FALSE(group->BlocksRaycasts()) << "nor hides what lies under it from touches";
    ui.StepSeconds(0.5f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    // Half of the one second fade-out is done. The two seconds that follow don't count at scale 0,
    // and the last 0.6 bring it to 1.1.
    platform::Time::SetTimeScale(0.f);
    ui.StepSeconds(2.f);
    EXPECT_EQ(closed, 0) << "the fade stands still while the time scale is 0";
    platform::Time::SetTimeScale(1.f);
    ui.StepSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}

TEST_F(PopupTest, APopupShownAgainWhileItFadesOutStaysOpen) {
    ui.RegisterTestPopup(EPopupType::SkinRewardPopup, 0.f, 1.f);
    int closed = 0;
    ui::BasePopup& popup = Open(EPopupType::SkinRewardPopup, [&] { ++closed; });
    popup.Hide();
    ui.StepSeconds(0.5f);
    // Adds no close action, so the one given at the first opening must survive the interrupted
    // closing and run at the real one.
    Open(EPopupType::SkinRewardPopup);
    auto* group = popup.GetGameObject().GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
    // Long enough for the old fade-out to have ended, had it not been stopped.
    ui.StepSeconds(1.f);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(closed, 0);
    popup.Hide();
    ui.StepSeconds(1.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, TheNewestPopupDrawsAboveTheOthers) {
    ui.RegisterTestPopup(EPopupType::SettingsPopup, 0.f, 0.f);
    ui.RegisterTestPopup(EPopupType::RateUsPopup, 0.f, 0.f);
    ui::BasePopup& settings = Open(EPopupType::SettingsPopup);
    ui::BasePopup& rateUs = Open(EPopupType::RateUsPopup);
    EXPECT_GT(rateUs.GetTransform().SiblingIndex(), settings.GetTransform().SiblingIndex());
    // Opening a popup that is already open must also bring it to the front.
    Open(EPopupType::SettingsPopup);
    EXPECT_GT(settings.GetTransform().SiblingIndex(), rateUs.GetTransform().SiblingIndex());
}

TEST_F(PopupTest, APopupWithoutATemplateIsReportedAndChangesNothing) {
    // The close action must be dropped with the refused popup: running it would fail the test.
    EXPECT_EQ(ui.Ui().ShowPopupAndGet(EPopupType::RainbowPathRewardPopUp, [] { FAIL() << "never closes"; }),
              nullptr);
    EXPECT_TRUE(showed.empty());
    EXPECT_FALSE(ui.Errors().empty());
}
