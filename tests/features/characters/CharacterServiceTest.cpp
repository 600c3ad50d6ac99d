/*
 * Checks the character service on a small made-up catalogue: selection, unlocking, coin purchases,
 * watched ads, mission rewards and the default skin's colours. The fixture sets up the catalogue
 * and a fresh player record, and a test may adjust either one before it calls Init, which reads
 * the saved skin and ad counts. Results are read from three sides: the service's answers, the
 * shared GameValues record, and the signals and calls gathered by the fixture. A parameterised
 * suite on the same fixture runs one table of cases through both the purchase check and the
 * purchase itself.
 */
#include "features/characters/CharacterService.h"
#include "features/characters/CharacterDataExt.h"
#include "features/characters/IAchievementsRecorder.h"
#include "features/characters/SkinModels.h"
#include "frame/hub/Hub.h"
#include "frame/records/PlayerData.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/Random.h"
#include "platform/rx/Subscription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using frame::Data::GameValues;
using types::CharacterData;
using types::CharacterPricing;
using types::CharacterRarity;
using types::Color;
using types::Colors;

// The fields are public so that a test can change the catalogue under a service already built on
// it. Their types are written with frame:: because, inside the class, the bare name
// CharacterStaticData means the method.
class StaticData final : public frame::IStaticDataService {
public:
    const frame::CharacterStaticData& CharacterStaticData() const override { return characters; }
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}

    frame::CharacterStaticData characters;
    frame::SettingsStaticData settings;
};

class SaveRequests final : public frame::ISaveRequestHandler {
public:
    void RequestSave() override { ++requests; }
    int requests = 0;
};

class Achievements final : public IAchievementsRecorder {
public:
    void RecordSkinsUnlocked(int count) override { unlocked += count; }
    int unlocked = 0;
};

// Left at its defaults this is a common skin for 1000 coins. The cost counts coins or watched ads
// depending on the pricing, so cherry's 3 means three ads.
CharacterData Skin(std::string id, CharacterPricing pricing = CharacterPricing::Coins, int cost = 1000,
                   CharacterRarity rarity = CharacterRarity::Common) {
    CharacterData skin;
    skin.Id = std::move(id);
    skin.ModelTemplate = "Skin_" + skin.Id;
    skin.Pricing = pricing;
    skin.Cost = cost;
    skin.Rarity = rarity;
    // This grey differs from the default skin's 0.9 and from the coloured sets, so a colour check
    // shows where the colour came from.
    skin.Color = {0.5f, 0.5f, 0.5f, 1.f};
    return skin;
}

const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kBlue{0.f, 0.f, 1.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};

class CharacterServiceTest : public ::testing::Test {
protected:
    CharacterServiceTest() {
        SkinModels::RegisterTemplates(); // the skins below wear their catalogue models
        // The record is reached through static calls and would carry coins and unlocks from one
        // test into the next.
        GameValues::SetData(frame::Data::Progress::PlayerData{});
        auto& list = data.characters.CharacterList;
        list.DefaultCharacter = Skin("default");
        list.DefaultCharacter.Color = {0.9f, 0.9f, 0.9f, 1.f};
        list.DefaultColors = {Colors(kRed, kRed), Colors(kBlue, kBlue)};
        // The empty entry is a hole that lookups and pools have to step over. Gold costs more
        // coins than ruby, cherry costs ads, and ninja looks buyable but is also a mission reward.
        list.Characters = {Skin("ruby"), std::nullopt,
                           Skin("cherry", CharacterPricing::RewardedVideo, 3, CharacterRarity::Rare),
                           Skin("gold", CharacterPricing::Coins, 4000, CharacterRarity::Epic), Skin("ninja")};
        frame::DailyMissionsChapterConfig chapter;
        chapter.RewardType = frame::DailyMissionsRewardType::Character;
        chapter.RewardCharacter = Skin("ninja");
        // The empty first chapter still takes up a number, so ninja's chapter is reported as 2,
        // counted from one, and 0 is left to mean that a skin is no reward.
        data.settings.DailyMissionsSettings.Chapters = {std::nullopt, chapter};
        selections = frame::Data::Hub::CharacterChanged.Subscribe(
            [this](const CharacterData& s) { selected.push_back(s.Id); });
        unlocks = frame::Data::Hub::CharacterUnlocked.Subscribe(
            [this](const CharacterData& s) { unlocked.push_back(s.Id); });
    }

    StaticData data;
    SaveRequests saves;
    Achievements achievements;
    // Built before the constructor body fills the catalogue, so data is still empty here and the
    // skins are picked up later, when a test calls Init.
    CharacterService service{data, &saves, &achievements};
    std::vector<std::string> selected;
    std::vector<std::string> unlocked;
    // Declared after the vectors, and therefore destroyed before them, as the subscribed lambdas
    // write into those vectors.
    platform::Subscription selections;
    platform::Subscription unlocks;
};

TEST_F(CharacterServiceTest, InitSelectsTheDefaultSkinWhenNoneIsSaved) {
    service.Init();
    ASSERT_NE(service.CurrentCharacter(), nullptr);
    EXPECT_EQ(service.CurrentCharacter()->Id, "default");
    EXPECT_EQ(GameValues::CurrentCharacter(), "default");
    EXPECT_EQ(selected, std::vector<std::string>{"default"});
    EXPECT_EQ(service.GetCharacterDataById("cherry")->Cost, 3);
    EXPECT_EQ(service.GetCharacterDataById("nobody"), nullptr);
    EXPECT_EQ(service.GetCharacterDataById(""), nullptr);
    // Falling back to the default skin updates the record but asks for no save.
    EXPECT_EQ(saves.requests, 0);
}

TEST_F(CharacterServiceTest, ASavedSkinThatLeftTheCatalogueFallsBackToTheDefault) {
    GameValues::SetCurrentCharacter("retired");
    service.Init();
    EXPECT_EQ(service.CurrentCharacter()->Id, "default");
    EXPECT_EQ(GameValues::CurrentCharacter(), "default");
}

TEST_F(CharacterServiceTest, ASavedSkinIsSelectedWithItsOwnColours) {
    GameValues::SetCurrentCharacter("ruby");
    service.Init();
    EXPECT_EQ(service.CurrentCharacter()->Id, "ruby");
    EXPECT_EQ(service.CurrentColors().DefaultColor, (Color{0.5f, 0.5f, 0.5f, 1.f}));
}

TEST_F(CharacterServiceTest, TheDefaultSkinKeepsItsOwnColoursUntilALevelIsFinished) {
    int changes = 0;
    auto watch = service.OnDefaultColorsChanged().Add([&](const Colors&) { ++changes; });
    service.Init();
    service.ChangeColorLogic();
    EXPECT_EQ(service.CurrentColors().DefaultColor, (Color{0.9f, 0.9f, 0.9f, 1.f}));
    EXPECT_EQ(changes, 0);
}

TEST_F(CharacterServiceTest, AfterTheFirstLevelTheDefaultSkinAlternatesBetweenTwoSets) {
    GameValues::SetCurrentLevel(1);
    std::vector<Color> drawn;
    auto watch =
        service.OnDefaultColorsChanged().Add([&](const Colors& c) { drawn.push_back(c.DefaultColor); });
    service.Init();
    for (int i = 0; i < 6; ++i) {
        service.ChangeColorLogic();
    }
    // One set comes from Init and one from each of the six calls, hence 7. With only red and blue
    // to choose from, unequal neighbours mean strict alternation.
    ASSERT_EQ(drawn.size(), 7u);
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i], drawn[i - 1]);
    }
    EXPECT_EQ(service.CurrentColors().DefaultColor, drawn.back());
    EXPECT_EQ(service.DefaultCharacterColors().DefaultColor, drawn.back());
}

TEST_F(CharacterServiceTest, TheColourDrawEndsWhenTheSetsCannotDiffer) {
    GameValues::SetCurrentLevel(3);
    // The sets differ only in their second colour. The first is green in both, so no redraw can
    // find another one.
    data.characters.CharacterList.DefaultColors = {Colors(kGreen, kRed), Colors(kGreen, kBlue)};
    service.Init();
    service.ChangeColorLogic(); // would draw forever without a bound
    EXPECT_EQ(service.CurrentColors().DefaultColor, kGreen);

    data.characters.CharacterList.DefaultColors.clear();
    // With no sets left, the call keeps the last colours instead of picking from an empty list.
    service.ChangeColorLogic();
    EXPECT_EQ(service.CurrentColors().DefaultColor, kGreen);
}

TEST_F(CharacterServiceTest, UnlockingTwiceSavesSignalsAndRecordsOnlyOnce) {
    service.Init();
    service.UnlockCharacter("ruby");
    service.UnlockCharacter("ruby");
    EXPECT_EQ(unlocked, std::vector<std::string>{"ruby"});
    EXPECT_EQ(saves.requests, 1);
    EXPECT_EQ(achievements.unlocked, 1);
    EXPECT_TRUE(service.IsCharacterUnlocked("ruby"));
    EXPECT_TRUE(service.IsCharacterUnlocked("default"));
    // The default skin counts as unlocked without being stored, so the record lists ruby alone.
    EXPECT_TRUE(GameValues::UnlockedCharacters() == std::vector<std::string>{"ruby"});
}

TEST_F(CharacterServiceTest, ADailyMissionsRewardUnlocksOnlyThroughItsOwnCall) {
    service.Init();
    EXPECT_TRUE(service.IsDailyMissionsReward("ninja"));
    EXPECT_EQ(service.GetDailyMissionsRewardChapter("ninja"), 2);
    EXPECT_EQ(service.GetDailyMissionsRewardChapter("ruby"), 0);
    // The general unlock refuses ninja and the mission unlock refuses ruby, both without a signal.
    // Of the two accepted-looking calls for ninja, only the first sends one.
    service.UnlockCharacter("ninja");
    EXPECT_FALSE(service.IsCharacterUnlocked("ninja"));
    service.UnlockDailyMissionsReward("ruby");
    EXPECT_FALSE(service.IsCharacterUnlocked("ruby"));
    service.UnlockDailyMissionsReward("ninja");
    service.UnlockDailyMissionsReward("ninja");
    EXPECT_EQ(unlocked, std::vector<std::string>{"ninja"});
    ASSERT_EQ(service.DailyMissionsRewards().size(), 1u);
    EXPECT_EQ(service.DailyMissionsRewards().front()->Id, "ninja");
}

TEST_F(CharacterServiceTest, WatchedAdsUnlockAtTheCostAndKeepCounting) {
    service.Init();
    for (int i = 1; i <= 4; ++i) {
        // The count is held against the cost of 3 after each call: locked at 1 and 2, unlocked at
        // 3. The fourth ad still raises the count to 4 but sends no second unlock signal.
        service.IncrementAdsWatched("cherry", 3, 1);
        EXPECT_EQ(service.WatchedAdsFor("cherry"), i);
        EXPECT_EQ(service.IsCharacterUnlocked("cherry"), i >= 3);
    }
    EXPECT_EQ(unlocked, std::vector<std::string>{"cherry"});
}

TEST_F(CharacterServiceTest, ASavedAdCountThatReachesTheCostUnlocksAtInit) {
    // Written before Init, which compares 5 with cherry's cost of 3 and unlocks the skin without
    // another ad.
    GameValues::CharacterAdsWatched().push_back({"cherry", 5});
    service.Init();
    EXPECT_TRUE(service.IsCharacterUnlocked("cherry"));
}

TEST_F(CharacterServiceTest, SetCharacterEquipsCatalogueSkinsOnlyAndAsksForASave) {
    service.Init();
    service.SetCharacter("nobody");
    EXPECT_EQ(service.CurrentCharacter()->Id, "default");
    EXPECT_EQ(saves.requests, 0);
    service.SetCharacter("gold");
    EXPECT_EQ(service.CurrentCharacter()->Id, "gold");
    EXPECT_TRUE(service.IsCharacterSelected("gold"));
    EXPECT_EQ(saves.requests, 1);
    EXPECT_EQ(selected.back(), "gold");
}

struct BuyCase {
    const char* id;
    int coins;
    bool unlockedFirst;
    bool buyable;
};

class CharacterPurchaseTest : public CharacterServiceTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CharacterPurchaseTest, CoinPurchaseNeedsTheCostALockedCoinSkinAndNoMissionReward) {
    service.Init();
    const BuyCase& c = GetParam();
    GameValues::SetCoins(c.coins);
    if (c.unlockedFirst) {
        service.UnlockCharacter(c.id);
    }
    // For nobody the lookup returns null, which is passed straight on, so the check has to answer
    // false for a null skin.
    EXPECT_EQ(service.CanBuyCharacterForCoins(service.GetCharacterDataById(c.id)), c.buyable);
}

// Ruby costs 1000, so the first two rows sit on either side of the limit. The others have coins to
// spare and fail for another reason: already owned, paid with ads, mission reward, not in the
// catalogue. The rows also run through the purchase test defined further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterPurchaseTest,
    ::testing::Values(BuyCase{"ruby", 1000, false, true}, BuyCase{"ruby", 999, false, false},
                      BuyCase{"ruby", 5000, true, false}, BuyCase{"cherry", 5000, false, false},
                      BuyCase{"ninja", 5000, false, false}, BuyCase{"nobody", 5000, false, false}));

// Paying and unlocking are one step: whenever the unlock would be refused, no coin is taken.
TEST_P(CharacterPurchaseTest, BuyingTakesTheCostAndUnlocksOrTakesNothing) {
    service.Init();
    const BuyCase& c = GetParam();
    GameValues::SetCoins(c.coins);
    if (c.unlockedFirst) {
        service.UnlockCharacter(c.id);
    }
    // The row that unlocks ruby first has already sent a signal, so growth is measured from here
    // and not from zero.
    const auto unlocksBefore = unlocked.size();
    const CharacterData* skin = service.GetCharacterDataById(c.id);
    EXPECT_EQ(service.BuyCharacterForCoins(skin), c.buyable);
    // The cost is read only in the buyable branch, so the null skin of the nobody row is not
    // dereferenced. Ruby bought with 1000 coins leaves 0.
    EXPECT_EQ(GameValues::Coins(), c.buyable ? c.coins - skin->Cost : c.coins);
    EXPECT_EQ(unlocked.size(), unlocksBefore + (c.buyable ? 1u : 0u));
    if (c.buyable) {
        EXPECT_TRUE(service.IsCharacterUnlocked(c.id));
    }
}

TEST_F(CharacterServiceTest, TheDefaultSkinCanBeEquippedAgainAfterAnother) {
    service.Init();
    service.UnlockCharacter("ruby");
    service.SetCharacter("ruby");
    ASSERT_EQ(GameValues::CurrentCharacter(), "ruby");
    // The default skin is kept apart from the Characters list, so the lookup has to cover it as
    // well.
    ASSERT_NE(service.GetCharacterDataById("default"), nullptr);
    service.SetCharacter("default");
    EXPECT_EQ(service.CurrentCharacter()->Id, "default");
    EXPECT_EQ(GameValues::CurrentCharacter(), "default");
    EXPECT_EQ(selected.back(), "default");
    EXPECT_FALSE(service.CanBuyCharacterForCoins(service.GetCharacterDataById("default"))) << "owned by all";
}

TEST_F(CharacterServiceTest, SomethingIsBuyableOnlyWithinTheRarityAsked) {
    service.Init();
    // 1500 coins pay for ruby at 1000 but not for gold at 4000, the one epic skin in this
    // catalogue.
    GameValues::SetCoins(1500);
    EXPECT_TRUE(service.CanUnlockSomethingForCoins());
    EXPECT_TRUE(service.CanUnlockSomethingForCoins(CharacterRarity::Common));
    EXPECT_FALSE(service.CanUnlockSomethingForCoins(CharacterRarity::Epic));
}

TEST_F(CharacterServiceTest, RewardPoolsHoldLockedSkinsOfTheirPricingAndEmptyOnceAllAreUnlocked) {
    service.Init();
    // Common here means paid with coins, whatever the rarity, so epic gold is included. The
    // special pool holds cherry, which costs ads.
    auto common = service.GetLockedCommonSkinPool();
    ASSERT_EQ(common.size(), 2u); // ruby and gold; ninja is a mission reward
    EXPECT_EQ(common[0]->Id, "ruby");
    EXPECT_EQ(service.GetLockedSpecialSkinPool().size(), 1u);
    const CharacterData* reward = nullptr;
    EXPECT_TRUE(service.TryGetRandomCommonSkinReward(reward));
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->Id == "ruby" || reward->Id == "gold");

    for (const char* id : {"ruby", "gold", "cherry"}) {
        service.UnlockCharacter(id);
    }
    EXPECT_FALSE(service.HasAnyCommonSkinReward());
    EXPECT_FALSE(service.HasAnySpecialSkinReward());
    // This pool was collected while ruby and gold were locked and still lists both. The call
    // therefore has to look at the present unlock state, and it clears the reward left from the
    // earlier draw.
    EXPECT_FALSE(service.TryGetRandomSkinRewardFromPool(common, reward));
    EXPECT_EQ(reward, nullptr);
}

TEST(CharacterDataExtTest, PricingTextsForAnalytics) {
    EXPECT_EQ(CharacterDataExt::CachedString(CharacterPricing::Coins), "specific_currency");
    EXPECT_EQ(CharacterDataExt::CachedString(CharacterPricing::RewardedVideo), "specific_ads");
    EXPECT_EQ(CharacterDataExt::CachedString(static_cast<CharacterPricing>(7)), "unknown");
}

} // namespace
} // namespace stopgo::features
