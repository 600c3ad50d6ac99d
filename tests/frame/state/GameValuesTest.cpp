/*
 * Covers the player's record and the values of the current run, both reached through static
 * functions of GameValues. Coin changes go through one path that clamps the balance, signals it on
 * the Hub and, if the scene component is present, asks its coordinator for a save. Other changes
 * touch the record silently. SetData installs a record, repairs it and applies its sound setting,
 * and it has to come before the first read, or that read is logged as an error.
 */
#include "frame/state/GameValues.h"
#include "frame/hub/Hub.h"
#include "support/LogCapture.h"
#include "frame/state/ISaveRequestHandler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using frame::Data::Hub;
using frame::Data::Progress::PlayerData;

namespace {
struct CountingCoordinator final : frame::ISaveRequestHandler {
    int requests = 0;
    void RequestSave() override { ++requests; }
};

// Installs a blank record before each test, since the static one would otherwise carry over. The
// component is not placed by default, so a test chooses whether saves can be requested.
class GameValuesTest : public ::testing::Test {
protected:
    CountingCoordinator coordinator;
    std::vector<int> balances;
    // Declared after balances so that the subscription is destroyed before the list its handler
    // writes to. It is already active when SetUp runs, and installing the blank record there
    // leaves balances empty.
    platform::Subscription watch =
        Hub::CoinsValueChanged.Subscribe([this](int coins) { balances.push_back(coins); });

    void SetUp() override { GameValues::SetData(PlayerData{}); }

    // The game scene's component, which asks its coordinator for saves.
    void PlaceComponent() {
        platform::GameObject::Create("GameValues").AddComponent<GameValues>().Construct(coordinator);
    }
};

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
} // namespace

TEST_F(GameValuesTest, CoinSumsSaturateAndTheBalanceNeverGoesNegative) {
    PlaceComponent();
    enum class Op { Set, Add, Remove };
    struct Case {
        int start;
        Op op;
        int count;
        int balance;
    };
    // The extreme rows need sums wider than int. For example 5 minus kMin is 2147483653, which is
    // capped to kMax, while 5 plus kMin is far below zero and becomes 0. A negative count is
    // accepted and works the other way round.
    const Case cases[] = {
        {10, Op::Add, 5, 15},        {10, Op::Remove, 4, 6},       {10, Op::Remove, 11, 0},
        {10, Op::Set, -3, 0},        {kMax - 1, Op::Add, 5, kMax}, {kMax, Op::Add, kMax, kMax},
        {5, Op::Remove, kMin, kMax}, {5, Op::Add, kMin, 0},        {0, Op::Remove, kMax, 0},
        {7, Op::Set, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " op " << static_cast<int>(c.op) << " " << c.count);
        // The start value is written straight into the record, and the list is cleared and the
        // request count taken only afterwards, so the checks below measure the operation alone.
        GameValues::Data().Coins = c.start;
        balances.clear();
        const int requestsBefore = coordinator.requests;
        switch (c.op) {
        case Op::Set:
            GameValues::SetCoins(c.count);
            break;
        case Op::Add:
            GameValues::AddCoins(c.count);
            break;
        case Op::Remove:
            GameValues::RemoveCoins(c.count);
            break;
        }
        EXPECT_EQ(GameValues::Coins(), c.balance);
        // The row that sets 7 over 7 covers the unchanged balance: listeners are signalled once
        // there too, so they cannot take a signal as proof of a change.
        EXPECT_EQ(balances, std::vector<int>{c.balance}) << "one signal with the new balance, even unchanged";
        EXPECT_EQ(coordinator.requests, requestsBefore + 1);
    }
}

TEST_F(GameValuesTest, WithoutTheSceneComponentACoinChangeSignalsButRequestsNoSave) {
    GameValues::AddCoins(30);
    EXPECT_EQ(GameValues::Coins(), 30);
    EXPECT_EQ(balances, std::vector<int>{30});
    EXPECT_EQ(coordinator.requests, 0);
}

TEST_F(GameValuesTest, LevelAndFieldChangesNeitherSignalNorRequestASave) {
    PlaceComponent();
    GameValues::IncrementNormalLevel();
    GameValues::IncrementNormalLevel();
    GameValues::IncrementBonusLevel();
    GameValues::IncrementChallengeLevel();
    GameValues::SetSessionCount(4);
    GameValues::UnlockedCharacters().push_back("lime");
    // Asking for an account that has no progress yet adds an entry for it, which is why the size
    // below is 1.
    GameValues::AchievementsProgressData().GetAccountProgress("u1");
    EXPECT_EQ(GameValues::CurrentLevel(), 2);
    EXPECT_EQ(GameValues::CurrentBonusLevel(), 1);
    EXPECT_EQ(GameValues::CurrentChallengeLevel(), 1);
    EXPECT_TRUE(balances.empty());
    EXPECT_EQ(coordinator.requests, 0);

    // The list and record accessors hand out the record's own objects.
    EXPECT_EQ(GameValues::Data().UnlockedCharacters, std::vector<std::string>{"lime"});
    EXPECT_EQ(GameValues::Data().SessionCount, 4);
    EXPECT_EQ(GameValues::Data().AchievementsProgressData.AccountsProgress.size(), 1u);

    // The level counter stops at the largest int, as one more step would overflow.
    GameValues::SetCurrentLevel(kMax);
    GameValues::IncrementNormalLevel();
    EXPECT_EQ(GameValues::CurrentLevel(), kMax);
}

TEST_F(GameValuesTest, InstallingARecordCompletesItAndAppliesItsSound) {
    PlayerData old;
    // Stands for a record that lacks its daily missions. SetData has to fill the gap itself,
    // because code that goes through Data() would find an empty optional.
    old.DailyMissionsProgressData.reset();
    old.AudioEnabled = false;
    old.Coins = 40;
    GameValues::SetData(std::move(old));
    ASSERT_TRUE(GameValues::Data().DailyMissionsProgressData.has_value()) << "before any feature reads it";
    EXPECT_EQ(platform::AudioSystem::MasterVolume(), 0.f);
    EXPECT_FALSE(GameValues::AudioEnabled());
    EXPECT_EQ(GameValues::Coins(), 40);

    // The volume and the saved switch are separate: this call raises the volume to 1 while
    // AudioEnabled still reports the false that came with the record.
    GameValues::EnableSound(true);
    EXPECT_EQ(platform::AudioSystem::MasterVolume(), 1.f);
    EXPECT_FALSE(GameValues::AudioEnabled()) << "EnableSound leaves the saved switch alone";

    PlayerData damaged;
    // A negative balance is repaired to 0 and logged, not refused, so the rest of the record is
    // still installed.
    damaged.Coins = -25;
    stopgo::test::LogCapture errors;
    GameValues::SetData(std::move(damaged));
    EXPECT_EQ(GameValues::Coins(), 0);
    EXPECT_TRUE(errors.HasError({"negative balance"}));
    EXPECT_EQ(platform::AudioSystem::MasterVolume(), 1.f);

    // A record whose daily-missions record went missing later still hands one out.
    GameValues::Data().DailyMissionsProgressData.reset();
    // The accessor creates the missing record inside the stored one and returns a reference to it,
    // so the write shows up when read through Data().
    GameValues::DailyMissionsProgressData().ChapterId = "chapter_2";
    EXPECT_EQ(GameValues::Data().DailyMissionsProgressData->ChapterId, "chapter_2");
}

// The blank values hold only while nothing earlier in the same process has set them, because the
// SetData call in SetUp does not reset them.
TEST_F(GameValuesTest, TheRunsValuesStartBlankAndAreNotPartOfTheRecord) {
    EXPECT_EQ(GameValues::ReviveCount(), 0);
    EXPECT_FALSE(GameValues::AlreadyStartInThisSession());
    EXPECT_FALSE(GameValues::IsMapShownThisSession());
    EXPECT_EQ(GameValues::CoinsRewardThisChallenge(), 0);
    EXPECT_EQ(GameValues::CurrentProgress(), 0.f);
    GameValues::SetReviveCount(2);
    GameValues::SetCurrentProgress(0.5f);
    GameValues::SetData(PlayerData{});
    EXPECT_EQ(GameValues::ReviveCount(), 2) << "a new record leaves the run's values alone";
    EXPECT_EQ(GameValues::CurrentProgress(), 0.5f);
    EXPECT_EQ(GameValues::InterstitialWaitTime, 2.f);
}

// Kept off the fixture, whose SetUp would install a record first. The read of Coins is what
// creates the record, so HasData turns from false to true across it.
TEST(GameValuesBeforeInstall, AReadBeforeTheSynchronisationIsLoggedAndGetsAFreshRecord) {
    stopgo::test::LogCapture errors;
    EXPECT_FALSE(GameValues::HasData());
    EXPECT_EQ(GameValues::Coins(), 0);
    EXPECT_TRUE(GameValues::HasData());
    EXPECT_TRUE(errors.HasError({"before the synchronisation"}));
}
