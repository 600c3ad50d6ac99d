/*
 * Checks when the tab bar's badges appear and vanish. Fakes for skins and daily missions are
 * registered in the game scope, the tests change their flags or the saved game values, and then
 * fire the event or switch the screen that should make a badge look again. The skins and missions
 * badges react to events while visible, whereas the special levels badge is refreshed by a screen
 * change.
 */
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiPath.h"
#include "ui/badges/IDailyMissionsStatus.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using frame::Data::GameValues;
using frame::Data::Hub;
using stopgo::test::UiTestGame;
using types::EScreenType;

namespace {

// Some skin costs 100 coins.
class FakeSkins final : public gameplay::ICharacterSkinService {
public:
    types::Colors CurrentColors() const override { return {}; }
    const types::CharacterData* CurrentCharacter() const override { return nullptr; }
    bool IsDefaultCharacter(std::string_view) const override { return true; }
    void ChangeColorLogic() override {}
    // Reads the balance at each call and ignores the rarity, so a coin change alone can turn the
    // answer.
    bool CanUnlockSomethingForCoins(std::optional<types::CharacterRarity>) const override {
        return !allBought && GameValues::Coins() >= 100;
    }
    bool allBought = false;
};

class FakeDailyMissions final : public ui::IDailyMissionsStatus {
public:
    // Missions open at level 2, so a test unlocks them by raising the current level.
    bool IsUnlocked() const override { return GameValues::CurrentLevel() > 1; }
    bool HasUnseenUnlock() const override { return unseen; }
    bool HasUnclaimedRewards() const override { return unclaimed; }
    // Setting a flag of this fake tells nobody; a test must invoke this list afterwards for the
    // badge to look again.
    platform::CallbackList<>& OnMissionsChanged() override { return changed; }
    bool unseen = false;
    bool unclaimed = false;
    platform::CallbackList<> changed;
};

class BadgesTest : public testing::Test {
protected:
    UiTestGame ui;
    FakeSkins skins;
    FakeDailyMissions missions;

    // The fakes are registered before the lobby is shown, so the badges find them when the screen
    // appears.
    void SetUp() override {
        ui.GameScope().RegisterInstance<gameplay::ICharacterSkinService>(skins);
        ui.GameScope().RegisterInstance<ui::IDailyMissionsStatus>(missions);
        ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    }
    // A badge counts as shown when UiPath finds an object at its path under the tab.
    static bool Badge(const char* tab) {
        return platform::UiPath::Find(std::string("TabBar/") + tab + "/Badge") != nullptr;
    }
};

} // namespace

TEST_F(BadgesTest, TheSkinsBadgeFollowsTheBalanceAndTheCatalogueWhileVisible) {
    EXPECT_FALSE(Badge("SkinShopTab"));
    // 150 covers the fake's 100 coins, and the badge must be there without a step or a screen
    // change.
    GameValues::SetCoins(150);
    EXPECT_TRUE(Badge("SkinShopTab"));
    skins.allBought = true;
    // The skin passed along is an empty record: what matters is that the event makes the badge ask
    // the skins service again, which now says no.
    Hub::CharacterUnlocked.Fire(types::CharacterData{});
    EXPECT_FALSE(Badge("SkinShopTab"));

    skins.allBought = false;
    // The balance changes while the lobby is away. The skin became affordable again before that
    // with no event fired, so the badge can only be right if showing the lobby reads the state
    // anew.
    ui.Ui().ShowScreen(EScreenType::InGameScreen);
    GameValues::SetCoins(160);
    ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    EXPECT_TRUE(Badge("SkinShopTab")) << "it looks again when it becomes visible";
}

TEST_F(BadgesTest, TheMissionsBadgeShowsOnlyOnceMissionsAreOpenAndSomethingWaits) {
    missions.unclaimed = true;
    missions.changed.Invoke();
    EXPECT_FALSE(Badge("DailyMissionsTab")) << "locked missions show nothing";

    GameValues::SetCurrentLevel(2);
    // Raising the level is not enough by itself; the finished level is the event that makes the
    // badge ask again, and the unclaimed reward set earlier now counts.
    Hub::NormalLevelFinish.Fire();
    EXPECT_TRUE(Badge("DailyMissionsTab"));
    missions.unclaimed = false;
    missions.changed.Invoke();
    EXPECT_FALSE(Badge("DailyMissionsTab"));
    // An unseen unlock is a reason of its own, tested here with no reward left to claim.
    missions.unseen = true;
    missions.changed.Invoke();
    EXPECT_TRUE(Badge("DailyMissionsTab"));
}

TEST_F(BadgesTest, TheSpecialLevelsBadgeRefreshesWithTheTabBar) {
    EXPECT_FALSE(Badge("SpecialLevelsTab"));
    GameValues::SetHasNewChallengeLevels(true);
    EXPECT_FALSE(Badge("SpecialLevelsTab")) << "it has no refresh of its own";
    ui.Ui().ShowScreen(EScreenType::SkinShopScreen);
    EXPECT_TRUE(Badge("SpecialLevelsTab"));
    // One flag goes down and the other up before the refresh, so the badge must stay for the
    // special levels alone. With both down, the next screen change removes it.
    GameValues::SetHasNewChallengeLevels(false);
    GameValues::SetHasNewSpecialLevels(true);
    ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    EXPECT_TRUE(Badge("SpecialLevelsTab"));
    GameValues::SetHasNewSpecialLevels(false);
    ui.Ui().ShowScreen(EScreenType::SkinShopScreen);
    EXPECT_FALSE(Badge("SpecialLevelsTab"));
}
