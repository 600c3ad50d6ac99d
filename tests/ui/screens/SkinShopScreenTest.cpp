/*
 * Plays the skin shop inside a running headless game, from the tab bar to the level that the worn
 * skin runs in. The fixture brings the game to the lobby, and most tests then open the shop and
 * act on it by tapping paths or by calling the screen, its panel or the character service. Frames
 * are stepped after taps before the outcome is read from the cells, the panel and the stored game
 * values. Those values outlive one action, so within a test each step starts from what the steps
 * before it bought, unlocked or equipped.
 */
#include "ui/screens/skinshop/SkinShopScreen.h"
#include "features/characters/CharacterService.h"
#include "frame/hub/Hub.h"
#include "frame/records/AccountAchievementsProgress.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/PlayerController.h"
#include "platform/di/Scope.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiPath.h"
#include "ui/popups/SkinRewardPopup.h"
#include "integration/ads/AdsService.h"
#include "ui/screens/ScreensGame.h"
#include "ui/screens/skinshop/CharacterItem.h"
#include "ui/screens/skinshop/CharacterPanel.h"
#include "ui/screens/skinshop/CharacterTabButton.h"
#include "ui/screens/skinshop/CharacterTabGroup.h"
#include "ui/service/UIService.h"
#include "ui/widgets/CharacterModelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using stopgo::test::ScreensGame;
using types::CharacterRarity;
using types::EScreenType;

namespace {

class SkinShopScreenTest : public testing::Test {
protected:
    ScreensGame game;

    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a lobby.
    void SetUp() override { ASSERT_TRUE(game.RunToLobby()); }

    // Resolved from the game's own scope, so a change made through it is seen by the shop on
    // screen.
    features::CharacterService& Skins() { return game.Scope().Resolve<features::CharacterService>(); }

    // Opens the shop as the player does, from the tab bar.
    ui::SkinShopScreen& Open() {
        // EXPECT instead of ASSERT, because the fatal macros return without a value and can't be
        // used in a function that returns a reference.
        EXPECT_TRUE(game.Tap("SkinShopTab"));
        game.Step(3);
        EXPECT_EQ(game.CurrentScreen(), EScreenType::SkinShopScreen);
        auto* object = platform::UiPath::Find("SkinShopScreen");
        return *object->GetComponent<ui::SkinShopScreen>();
    }

    // Keeps the order of the shop's items, which is what the sorting test compares. It covers the
    // selected tab only, so select the tab before calling it.
    static std::vector<std::string> Ids(const ui::SkinShopScreen& shop) {
        std::vector<std::string> ids;
        for (const auto& item : shop.Items()) {
            ids.push_back(item->CharacterId());
        }
        return ids;
    }

    // Gives null when the selected tab doesn't list the id. "cherry", for example, is found only
    // after the Rare tab has been selected. The tests look the cell up again for each check
    // instead of keeping the pointer.
    static ui::CharacterItem* Cell(const ui::SkinShopScreen& shop, const std::string& id) {
        for (const auto& item : shop.Items()) {
            if (item->CharacterId() == id) {
                return item.Get();
            }
        }
        return nullptr;
    }

    // Whether any account's record of that achievement has progress or is unlocked.
    static bool Recorded(std::string_view id) {
        const auto& progress = GameValues::AchievementsProgressData();
        // The guest record goes in first and the signed-in accounts follow, so the caller needn't
        // know which record the game writes to. The pointers stay valid because the progress data
        // is only read here.
        std::vector<const frame::Data::Progress::AccountAchievementsProgress*> accounts{
            &progress.GuestProgress};
        for (const auto& account : progress.AccountsProgress) {
            accounts.push_back(&account);
        }
        for (const auto* account : accounts) {
            for (const auto& entry : account->Achievements) {
                // An entry that exists with zero progress and no unlock doesn't count, so a record
                // that is merely present can't make the check pass.
                if (entry.Id == id && (entry.IsUnlocked || entry.Progress > 0)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Sets the balance outright, without buying or earning, then runs one frame before the caller
    // looks at anything that depends on it.
    void SetCoins(int coins) {
        GameValues::SetCoins(coins);
        game.Step();
    }
};

TEST_F(SkinShopScreenTest, EachTabListsItsSkinsCoinsFirstThenByCostWithChapterRewardsFirstInLegendary) {
    ui::SkinShopScreen& shop = Open();
    // No tab has been selected yet, so this also pins Common as the tab the shop opens on.
    const std::vector<std::string> common = Ids(shop);
    // Fatal, since the fixed indexes below would read past the end of a shorter list.
    ASSERT_EQ(common.size(), 21u);
    EXPECT_EQ(common[0], "default") << "owned by everyone, first of its tab";
    EXPECT_EQ(common[1], "ruby");
    EXPECT_EQ(common[20], "amber") << "equal prices keep the catalogue's order";

    shop.SelectTab(CharacterRarity::Epic);
    EXPECT_EQ(Ids(shop), (std::vector<std::string>{"turtle", "knight", "crab", "gold", "silver", "bronze",
                                                   "obsidian", "plasma", "galaxy"}));
    shop.SelectTab(CharacterRarity::Rare);
    const std::vector<std::string> rare = Ids(shop);
    ASSERT_EQ(rare.size(), 14u);
    // Index 9 is the last coin skin and index 10 the first ad skin, so the 14 rare skins split
    // into ten for coins and four for ads.
    EXPECT_EQ(rare[9], "emerald") << "the coin skins before the ad skins";
    EXPECT_EQ(rare[10], "cherry");
    shop.SelectTab(CharacterRarity::Legendary);
    EXPECT_EQ(Ids(shop), (std::vector<std::string>{"ninja", "robot", "astronaut", "rainbow", "phoenix"}))
        << "the chapter rewards first, in chapter order, each once";
    // "robot" is second among the chapter rewards and names chapter 2, so its text and its place
    // in the list agree.
    EXPECT_EQ(Cell(shop, "robot")->PriceText(), "COMPLETE\nCHAPTER 2");
    // An ad-priced skin shows the ads watched out of those needed: none of five so far.
    EXPECT_EQ(Cell(shop, "rainbow")->PriceText(), "0/5");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(SkinShopScreenTest, ThePanelOffersTheOneActionTheSkinAllows) {
    // One row is a skin, what to do to it first, and the four panel states expected afterwards. At
    // most one of the four is true in a row, and a locked chapter reward has none.
    struct Case {
        const char* skin;
        bool unlock;
        bool equip;
        bool buy, ads, equipButton, equipped;
    };
    // The rows share one game and build on each other, so their order matters. Ruby is unlocked in
    // the fourth row and put on in the fifth, which is why "default" can still be equipped in the
    // seventh.
    ui::SkinShopScreen& shop = Open();
    ui::CharacterPanel& panel = *shop.Panel();
    for (const Case& c : {
             Case{"ruby", false, false, true, false, false, false},    // locked, coins
             Case{"cherry", false, false, false, true, false, false},  // locked, ads
             Case{"robot", false, false, false, false, false, false},  // locked chapter reward
             Case{"ruby", true, false, false, false, true, false},     // unlocked
             Case{"ruby", true, true, false, false, false, true},      // unlocked and worn
             Case{"robot", true, false, false, false, true, false},    // chapter reward won
             Case{"default", false, false, false, false, true, false}, // owned, another worn
             Case{"default", false, true, false, false, false, true},  // owned and worn
         }) {
        SCOPED_TRACE(std::string(c.skin) + (c.unlock ? " unlocked" : "") + (c.equip ? " equipped" : ""));
        if (c.unlock) {
            // Reward skins are unlocked through a different call than the others, and the service
            // itself tells which kind a skin is. Unlocking ruby again in the fifth row has to be
            // harmless.
            Skins().IsDailyMissionsReward(c.skin) ? Skins().UnlockDailyMissionsReward(c.skin)
                                                  : Skins().UnlockCharacter(c.skin);
        }
        if (c.equip) {
            Skins().SetCharacter(c.skin);
        }
        // Selected after the unlock and the equip, so the panel is read for the state the row
        // describes.
        shop.SelectCharacter(c.skin);
        EXPECT_EQ(panel.ShowsBuy(), c.buy);
        EXPECT_EQ(panel.ShowsWatchAds(), c.ads);
        EXPECT_EQ(panel.ShowsEquip(), c.equipButton);
        EXPECT_EQ(panel.ShowsEquipped(), c.equipped);
    }
}

// Ruby costs 1000, so the test stands on both sides of the limit: 999 must change nothing, and
// 1000 must buy it and leave exactly 0.
TEST_F(SkinShopScreenTest, BuyingAtExactlyThePriceTakesTheCoinsUnlocksAndOffersEquip) {
    ui::SkinShopScreen& shop = Open();
    SetCoins(999);
    ASSERT_TRUE(game.Tap("SkinShopScreen/Cell_ruby"));
    game.Step(2);
    ASSERT_EQ(shop.SelectedCharacter()->Id, "ruby");
    // The marker means "can be bought now", so it has to stay off while the balance is short.
    EXPECT_FALSE(Cell(shop, "ruby")->ShowsPurchaseNotification());
    ASSERT_TRUE(game.Tap("SkinShopScreen/BuyButton"));
    game.Step(2);
    EXPECT_EQ(game.Coins(), 999) << "one coin short: nothing is taken";
    EXPECT_FALSE(Skins().IsCharacterUnlocked("ruby"));

    SetCoins(1000);
    // The marker must follow the balance by itself: between setting the coins and this check
    // nothing is tapped or selected again.
    EXPECT_TRUE(Cell(shop, "ruby")->ShowsPurchaseNotification());
    EXPECT_TRUE(shop.TabGroup()->CurrentTab()->HasPurchaseNotification());
    ASSERT_TRUE(game.Tap("SkinShopScreen/BuyButton"));
    game.Step(2);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Skins().IsCharacterUnlocked("ruby"));
    EXPECT_FALSE(Cell(shop, "ruby")->ShowsPurchaseNotification());
    // With 0 coins left nothing else in the tab can be paid for, so the tab loses its marker
    // together with the cell.
    EXPECT_FALSE(shop.TabGroup()->CurrentTab()->HasPurchaseNotification());
    // An unlocked skin has no price to show.
    EXPECT_EQ(Cell(shop, "ruby")->PriceText(), "");
    EXPECT_TRUE(shop.Panel()->ShowsEquip());
    EXPECT_EQ(GameValues::CurrentCharacter(), "default") << "buying does not equip";
    EXPECT_TRUE(Recorded("spend_coins_500")) << "the coins spent reach the achievements";
    EXPECT_TRUE(Recorded("unlock_first_skin"));
}

TEST_F(SkinShopScreenTest, EquippingAnotherSkinAndTheDefaultAgainChangesWhatThePlayerWears) {
    ui::SkinShopScreen& shop = Open();
    // Unlocked directly through the service, so this test depends on neither coins nor the buy
    // button.
    Skins().UnlockCharacter("ruby");
    ASSERT_TRUE(game.Tap("SkinShopScreen/Cell_ruby"));
    game.Step(2);
    ASSERT_TRUE(game.Tap("SkinShopScreen/EquipButton"));
    game.Step(2);
    EXPECT_EQ(GameValues::CurrentCharacter(), "ruby");
    EXPECT_TRUE(Cell(shop, "ruby")->ShowsCheckmark());
    // The checkmark has to move, not just appear: exactly one of these two cells may carry it.
    EXPECT_FALSE(Cell(shop, "default")->ShowsCheckmark());

    ASSERT_TRUE(game.Tap("SkinShopScreen/Cell_default"));
    game.Step(2);
    // "default" was never bought, yet it must offer Equip as soon as another skin is worn.
    ASSERT_TRUE(shop.Panel()->ShowsEquip());
    ASSERT_TRUE(game.Tap("SkinShopScreen/EquipButton"));
    game.Step(2);
    EXPECT_EQ(GameValues::CurrentCharacter(), "default");
    EXPECT_TRUE(Cell(shop, "default")->ShowsCheckmark());
    EXPECT_TRUE(shop.Panel()->ShowsEquipped());
}

TEST_F(SkinShopScreenTest, AnAdSkinCountsEachWatchedAdAndTheThirdUnlocksIt) {
    game.SetRewardedLoaded();
    ui::SkinShopScreen& shop = Open();
    shop.SelectTab(CharacterRarity::Rare);
    shop.SelectCharacter("cherry");
    EXPECT_FALSE(shop.ShowsGift()) << "no gift while an ad-priced skin is shown";
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        // An ad has to be loaded again before each round, so this waits up to 4,200 frames for it.
        // The first round may pass at once, because loading was switched on before the shop
        // opened.
        ASSERT_TRUE(game.Game().RunUntil([&] { return game.Ads().IsRewardedLoaded(); }, 70 * 60));
        shop.Panel()->WatchAds();
        EXPECT_EQ(Skins().WatchedAdsFor("cherry"), watched - 1) << "the ad pays later, never inside the call";
        game.Step(2); // the network shows it on a later frame
        game.WatchAd();
        // The reward arrives some frames after the ad ends, so the count is polled for up to 600
        // frames. Stopping at exactly the round's number also shows that one ad counts once.
        ASSERT_TRUE(game.Game().RunUntil([&] { return Skins().WatchedAdsFor("cherry") == watched; }, 600));
        // The text goes "1/3", "2/3" and then empty, because the third ad unlocks the skin and an
        // unlocked skin shows no price.
        EXPECT_EQ(Cell(shop, "cherry")->PriceText(), watched < 3 ? std::to_string(watched) + "/3" : "");
    }
    EXPECT_TRUE(Skins().IsCharacterUnlocked("cherry"));
    EXPECT_TRUE(shop.Panel()->ShowsEquip());
    // "emerald" is on the same Rare tab, so the change of selection alone brings the gift back.
    shop.SelectCharacter("emerald");
    EXPECT_TRUE(shop.ShowsGift()) << "shown again for a coin skin";
}

TEST_F(SkinShopScreenTest, LockedCellsWearTheLockedLookOnEveryPartAndUnlockedOnesTheirOwn) {
    ui::SkinShopScreen& shop = Open();
    gameplay::CharacterModel* ruby = Cell(shop, "ruby")->ModelView()->Model();
    ASSERT_NE(ruby, nullptr);
    // The first part's material serves as the reference: the loop requires every other part to
    // share it, whatever it is.
    const auto locked = ruby->Renderers().front()->SharedMaterials().front();
    for (platform::Renderer* renderer : ruby->Renderers()) {
        EXPECT_EQ(renderer->SharedMaterials().front(), locked) << renderer->GetGameObject().Name();
    }
    EXPECT_EQ(ruby->GetGameObject().Layer(), 5) << "on the UI layer";
    Skins().UnlockCharacter("ruby");
    // Reads the same model object as before, so unlocking has to change the materials in place.
    // Checking the last part catches a change that reaches only the first one.
    EXPECT_NE(ruby->Renderers().back()->SharedMaterials().front(), locked);
}

TEST_F(SkinShopScreenTest, TheGiftPaysTheRemoteRewardAfterTheAd) {
    // Set before the shop opens, so the reward is already in place when the gift is offered. The
    // value is given as text and paid as the number 120.
    game.SetRemoteValues({{"Shop_Ads_Reward", "120"}});
    game.SetRewardedLoaded();
    ui::SkinShopScreen& shop = Open();
    ASSERT_TRUE(shop.ShowsGift());
    // The payout is measured as a difference, so the test holds for any starting balance.
    const int before = game.Coins();
    ASSERT_TRUE(game.Tap("SkinShopScreen/CoinsRewardButton"));
    game.Step(2); // the network shows it on a later frame
    game.WatchAd();
    ASSERT_TRUE(game.Game().RunUntil([&] { return game.Coins() == before + 120; }, 600));
}

TEST_F(SkinShopScreenTest, TheBoughtAndEquippedSkinRunsTheNextLevel) {
    // Exactly ruby's price, set before the shop is opened, so the purchase below goes through
    // without further setup.
    SetCoins(1000);
    Open();
    EXPECT_EQ(platform::Camera::Main(), nullptr) << "the shop covers the level: its camera rests";
    ASSERT_TRUE(game.Tap("SkinShopScreen/Cell_ruby"));
    game.Step(2);
    ASSERT_TRUE(game.Tap("SkinShopScreen/BuyButton"));
    game.Step(2);
    ASSERT_TRUE(game.Tap("SkinShopScreen/EquipButton"));
    game.Step(2);
    ASSERT_TRUE(game.Tap("LobbyTab"));
    game.Step(3);
    // Leaving the shop must bring the main camera back before a level is loaded.
    EXPECT_NE(platform::Camera::Main(), nullptr);
    ASSERT_TRUE(game.LoadLevel(1));
    auto* player = platform::SceneManager::FindObjectOfType<gameplay::PlayerController>();
    ASSERT_NE(player, nullptr);
    // The template's name is "Skin_" followed by the character id, which ties the player in the
    // level to the skin equipped in the shop.
    EXPECT_EQ(player->GetCharacter()->ModelTemplate(), "Skin_ruby");
}

// Needs no shop: the popup is opened through the UI service twice, once to close it with Continue
// and once to equip from it.
TEST_F(SkinShopScreenTest, TheRewardPopupScalesInAndEquipsOrJustCloses) {
    auto& ui = game.Scope().Resolve<ui::UIService>();
    std::vector<types::EPopupType> shown;
    auto shownLines = ui::UIService::PopupShown().Add([&](types::EPopupType type) { shown.push_back(type); });
    // Both close actions raise this one counter, so it reads 1 after the first closing and 2 after
    // the second.
    int closed = 0;
    auto* popup = dynamic_cast<ui::SkinRewardPopup*>(
        ui.ShowPopupAndGet(types::EPopupType::SkinRewardPopup, [&] { ++closed; }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown, std::vector<types::EPopupType>{types::EPopupType::SkinRewardPopup}) << "its status line";
    // The character is given after the popup is shown, and only then is a model expected.
    popup->SetCharacter(*Skins().GetCharacterDataById("lime"));
    ASSERT_NE(popup->Model(), nullptr);
    auto* place = platform::UiPath::Find("SkinRewardPopup/CharacterPlace");
    ASSERT_NE(place, nullptr);
    // The place starts almost at zero size and must stand at exactly 1 after 0.6 seconds.
    EXPECT_LT(place->GetTransform().LocalScale().x, 0.1f);
    game.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(place->GetTransform().LocalScale().x, 1.f);

    ASSERT_TRUE(game.Tap("SkinRewardPopup/ContinueButton"));
    // The close action doesn't have to run within the tap, so up to 120 frames are allowed for it.
    ASSERT_TRUE(game.Game().RunUntil([&] { return closed == 1; }, 120));
    EXPECT_EQ(GameValues::CurrentCharacter(), "default");

    // Unlocked before the second showing so that Equip has an owned skin to put on. Continue left
    // "default" worn above, so the change to "lime" can come only from this button.
    Skins().UnlockCharacter("lime");
    ui.ShowPopup(types::EPopupType::SkinRewardPopup, [&] { ++closed; });
    // Uses the pointer from the first showing, so the service has to show the same popup object
    // again.
    popup->SetCharacter(*Skins().GetCharacterDataById("lime"));
    game.StepSeconds(0.6f);
    ASSERT_TRUE(game.Tap("SkinRewardPopup/EquipButton"));
    ASSERT_TRUE(game.Game().RunUntil([&] { return closed == 2; }, 120));
    EXPECT_EQ(GameValues::CurrentCharacter(), "lime");
}

} // namespace
