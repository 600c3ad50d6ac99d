/*
 * Drives the real tab bar through taps and screen changes on the headless UI, with a fake daily
 * missions service deciding whether the missions tab is locked. The fixture shows the lobby first
 * and only then starts recording shown screens, so each test begins with an empty record. Tests
 * tap by path, then compare the tabs' states with the UI service's current screen and that record.
 */
#include "frame/hub/Hub.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/badges/IDailyMissionsStatus.h"
#include "ui/composition/UIComposition.h"
#include "ui/factories/TabBarFactory.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"
#include "ui/tabbar/TabBarItem.h"
#include "ui/tabbar/TabBarView.h"
#include "ui/widgets/ErrorMessageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::UiTestGame;
using types::EScreenType;

namespace {

// Tests set the plain fields directly. Writing a field does not fire the changed list, so a test
// must raise an event itself when it wants the bar to look again.
class FakeDailyMissions final : public ui::IDailyMissionsStatus {
public:
    bool IsUnlocked() const override { return unlocked; }
    bool HasUnseenUnlock() const override { return unseen; }
    bool HasUnclaimedRewards() const override { return unclaimed; }
    platform::CallbackList<>& OnMissionsChanged() override { return changed; }

    bool unlocked = false;
    bool unseen = false;
    bool unclaimed = false;
    platform::CallbackList<> changed;
};

class TabBarTest : public testing::Test {
protected:
    UiTestGame ui;
    FakeDailyMissions missions;
    std::vector<EScreenType> showed;
    // Declared after ui and so destroyed before it, while the service it was added to still
    // exists.
    platform::Subscription showedWatch;

    void SetUp() override {
        // Registered before the first ShowScreen, so the service is already in the scope when the
        // UI is first put to use.
        ui.GameScope().RegisterInstance<ui::IDailyMissionsStatus>(missions);
        ui.Ui().ShowScreen(EScreenType::LobbyScreen);
        showedWatch = ui.Ui().OnScreenShowed().Add([this](EScreenType type) { showed.push_back(type); });
        ui.Step();
    }
    // The true argument takes in inactive objects too; the tests also look the bar up while an
    // in-game screen hides it.
    ui::TabBarView& Bar() { return *platform::SceneManager::FindObjectOfType<ui::TabBarView>(true); }
    ui::TabBarItem& Tab(EScreenType type) { return *Bar().ItemFor(type); }
    ui::ErrorMessageView& Toast() {
        return *platform::SceneManager::FindObjectOfType<ui::ErrorMessageView>(true);
    }
};

} // namespace

TEST_F(TabBarTest, TappingATabShowsItsScreenAndSelectsIt) {
    EXPECT_TRUE(Tab(EScreenType::LobbyScreen).IsSelectedShown());
    EXPECT_TRUE(Tab(EScreenType::SkinShopScreen).IsActiveShown());

    ASSERT_TRUE(platform::UiPath::Tap("TabBar/SkinShopTab"));
    EXPECT_EQ(ui.Ui().CurrentScreenType(), EScreenType::SkinShopScreen);
    EXPECT_TRUE(Tab(EScreenType::SkinShopScreen).IsSelectedShown());
    EXPECT_FALSE(Tab(EScreenType::SkinShopScreen).IsActiveShown());
    EXPECT_TRUE(Tab(EScreenType::LobbyScreen).IsActiveShown());
    EXPECT_FALSE(Tab(EScreenType::LobbyScreen).IsSelectedShown());

    ASSERT_TRUE(platform::UiPath::Tap("TabBar/SpecialLevelsTab"));
    ASSERT_TRUE(platform::UiPath::Tap("TabBar/LobbyTab"));
    // The lobby shown in SetUp is absent because the watch was added after it; the last entry
    // comes from the tap on the lobby tab.
    EXPECT_EQ(showed, (std::vector<EScreenType>{EScreenType::SkinShopScreen, EScreenType::SpecialLevelsScreen,
                                                EScreenType::LobbyScreen}));
}

TEST_F(TabBarTest, TappingTheSelectedTabDoesNothing) {
    ASSERT_TRUE(platform::UiPath::Tap("TabBar/LobbyTab"));
    EXPECT_TRUE(showed.empty());
}

TEST_F(TabBarTest, TheMissionsTabIsLockedUntilLevelTwoIsDoneAndSaysSoWhenTapped) {
    ui::TabBarItem& tab = Tab(EScreenType::DailyMissionsScreen);
    EXPECT_TRUE(tab.IsLocked());
    EXPECT_FALSE(tab.IsActiveShown());
    EXPECT_FALSE(tab.IsSelectedShown());
    EXPECT_NE(platform::UiPath::Find("DailyMissionsTab/Locked"), nullptr);

    ASSERT_TRUE(platform::UiPath::Tap("TabBar/DailyMissionsTab"));
    EXPECT_TRUE(showed.empty()) << "a locked tab changes no screen";
    ASSERT_TRUE(Toast().IsShowing());
    EXPECT_EQ(Toast().MessageText()->GetText(), "Complete level 2 to unlock");

    // The fake's changed list is not fired and no frame is stepped, so the finished-level event
    // alone has to bring the tab up to date.
    missions.unlocked = true;
    frame::Data::Hub::NormalLevelFinish.Fire();
    EXPECT_FALSE(tab.IsLocked()) << "a finished normal level unlocks the tab at once";
    EXPECT_TRUE(tab.IsActiveShown());
    EXPECT_EQ(platform::UiPath::Find("DailyMissionsTab/Locked"), nullptr);
    ASSERT_TRUE(platform::UiPath::Tap("TabBar/DailyMissionsTab"));
    EXPECT_EQ(ui.Ui().CurrentScreenType(), EScreenType::DailyMissionsScreen);
}

TEST_F(TabBarTest, TheBarFollowsScreenChangesWhileHidden) {
    // The in-game test screen asks for no tab bar, so the bar's object goes inactive.
    ui.Ui().ShowScreen(EScreenType::InGameScreen);
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf());
    ui.Ui().SetCurrentScreenType(EScreenType::SkinShopScreen); // no event: the bar does not see it
    // Special levels wants the bar back. Its tab must be the selected one, and the skin shop type
    // set silently in between must leave no trace.
    ui.Ui().ShowScreen(EScreenType::SpecialLevelsScreen);
    EXPECT_TRUE(Bar().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Tab(EScreenType::SpecialLevelsScreen).IsSelectedShown());
    EXPECT_FALSE(Tab(EScreenType::SkinShopScreen).IsSelectedShown());
}

TEST_F(TabBarTest, WithoutDailyMissionsTheirTabStaysLocked) {
    // Another game scope without the service, as a scene without daily missions would have.
    auto scope = ui.Root().CreateChild("bare");
    // The missions fake was registered only in the fixture's own game scope, a sibling of this
    // one, so this scope cannot resolve it.
    ui::UIComposition::ConfigureGameScope(*scope);
    scope->Resolve<ui::UIService>().ShowScreen(EScreenType::LobbyScreen);
    missions.unlocked = true;
    frame::Data::Hub::NormalLevelFinish.Fire();
    ui::TabBarView* bare = scope->Resolve<ui::TabBarFactory>().GetOrCreateTabBar();
    // Guards the comparison below: were both the same bar, the two lock checks would contradict
    // each other.
    ASSERT_NE(bare, &Bar());
    EXPECT_TRUE(bare->ItemFor(EScreenType::DailyMissionsScreen)->IsLocked());
    // The same event unlocks the fixture's tab, which shows that it was raised properly and that
    // the bare bar stayed locked for want of the service.
    EXPECT_FALSE(Tab(EScreenType::DailyMissionsScreen).IsLocked());
}
