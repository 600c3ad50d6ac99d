/*
 * Tests the mission rules without a running game, on plain settings and progress structs. The
 * usual path is that `Refresh` issues the day's set for a given local time, missions are
 * progressed or marked complete, rewards are claimed, and the claims add up to close chapters;
 * rerolls and replacement sets swap missions along the way. The state object keeps pointers to
 * both structs, so a test edits them between calls and the next call sees the change. Random
 * choices are passed in as functions, which keeps the results fixed. The last tests check the
 * calendar rules alone.
 */
#include "features/dailymissions/DailyMissionsState.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/staticdata/DailyMissionsSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using Calendar = DailyMissionsCalendar;
using frame::DailyMissionConfig;
using frame::DailyMissionsChapterConfig;
using frame::DailyMissionsDayConfig;
using frame::Data::Progress::DailyMissionsProgressData;
using frame::Data::Progress::DailyMissionType;
using Type = DailyMissionType;

DailyMissionConfig Mission(std::string id, Type type, int target = 1, int reward = 50,
                           types::CharacterRarity rarity = types::CharacterRarity::Common) {
    DailyMissionConfig config;
    config.MissionId = std::move(id);
    config.MissionType = type;
    config.Target = target;
    config.RewardSoft = reward;
    config.Rarity = rarity;
    config.Description = "Do {0}";
    return config;
}

// `initial` is issued as the day's set, while `pool` supplies the replacements for rerolls and may
// be empty.
DailyMissionsDayConfig Day(std::vector<DailyMissionConfig> initial,
                           std::vector<DailyMissionConfig> pool = {}) {
    DailyMissionsDayConfig day;
    day.InitialMissions = std::move(initial);
    day.Missions = std::move(pool);
    return day;
}

// Days are optional so that a null entry can sit between real ones; such an entry is skipped and
// takes up no date in the cycle.
DailyMissionsChapterConfig Chapter(std::string id, int required,
                                   std::vector<std::optional<DailyMissionsDayConfig>> days,
                                   bool repeatable = false) {
    DailyMissionsChapterConfig chapter;
    chapter.ChapterId = std::move(id);
    chapter.MissionsRequired = required;
    chapter.Days = std::move(days);
    chapter.Repeatable = repeatable;
    return chapter;
}

// Local time of day `hour` on date `day` (a day number).
Calendar::LocalTime At(Calendar::Date day, int hour, int minute = 0) {
    // Adds plain seconds to local midnight: `At(kMonday, 23, 59)` is midnight + 82800 + 3540.
    return Calendar::StartOf(day) + hour * 3600 + minute * 60;
}

// A `Date` is a day number, so `kMonday + 1` is 5 January and `kMonday - 5` is 30 December.
const Calendar::Date kMonday = *Calendar::ParseDate("2027-01-04");

class DailyMissionsStateTest : public ::testing::Test {
protected:
    DailyMissionsStateTest() {
        // levels_5 has the type of levels_3 and is no candidate while that one is in the set; the
        // other two in the pool bring new types.
        const auto dayA =
            Day({Mission("levels_3", Type::CompleteLevels, 3), Mission("ads_2", Type::WatchAds, 2),
                 Mission("norev_2", Type::CompleteLevelsWithoutRevive, 2)},
                {Mission("levels_5", Type::CompleteLevels, 5), Mission("bonus_1", Type::CompleteBonusLevels),
                 Mission("challenge_1", Type::CompleteChallenges)});
        const auto dayB =
            Day({Mission("bonus_1", Type::CompleteBonusLevels), Mission("hard_1", Type::CompleteHardLevels)});
        // The null first entry shifts the indexes: c1 is `Chapters[1]` and c3 is `Chapters[3]`.
        // Chapter c1 has two usable days, `Days[0]` and `Days[2]`.
        settings.Chapters = {std::nullopt, Chapter("c1", 2, {dayA, std::nullopt, dayB}),
                             Chapter("c2", 3, {dayB}), Chapter("c3", 1, {dayA})};
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& m : progress.Missions) {
            ids.push_back(m.MissionId);
        }
        return ids;
    }

    // Leaves the missions completed but not claimed, the state in which rewards can be taken.
    void CompleteAll() {
        for (auto& m : progress.Missions) {
            m.Progress = m.Target;
            m.Completed = true;
        }
    }

    frame::DailyMissionsSettings settings;
    DailyMissionsProgressData progress;
    // Holds the addresses of the two members above, which are declared first so that they exist
    // before it and are destroyed after it.
    DailyMissionsState state{&settings, &progress};
};

TEST_F(DailyMissionsStateTest, ConstructorNamesTheMissingArgument) {
    // The inner catch checks which argument is named and rethrows, so the outer macro can still
    // check the exception type.
    EXPECT_THROW(
        {
            try {
                DailyMissionsState broken(nullptr, &progress);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "settings");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(DailyMissionsState(&settings, nullptr), std::invalid_argument);
}

TEST_F(DailyMissionsStateTest, DaysFollowOnePerMissionDateAndWrapAround) {
    std::vector<std::vector<std::string>> sets;
    for (int d = 0; d < 3; ++d) {
        // The dates 0, 1 and 2 days after the cycle start fall on the two usable days as 0 % 2, 1
        // % 2 and 2 % 2, which gives a, b, a.
        EXPECT_TRUE(state.Refresh(At(kMonday + d, 10)));
        sets.push_back(Ids());
    }
    const std::vector<std::string> a{"levels_3", "ads_2", "norev_2"};
    const std::vector<std::string> b{"bonus_1", "hard_1"};
    EXPECT_EQ(sets, (std::vector<std::vector<std::string>>{a, b, a}));
    EXPECT_EQ(progress.ChapterId, "c1");
    EXPECT_EQ(progress.DayCycleStartDate, "2027-01-04");
    // A date before the cycle start uses the first day.
    EXPECT_EQ(state.GetDayForDate(kMonday - 5), &*settings.Chapters[1]->Days[0]);
    // The same mission date keeps its set, ids and all.
    const std::string setId = progress.SetInstanceId;
    EXPECT_FALSE(state.Refresh(At(kMonday + 2, 23, 59)));
    EXPECT_EQ(progress.SetInstanceId, setId);
}

TEST_F(DailyMissionsStateTest, TheMissionDayBeginsAtTheResetTime) {
    settings.ResetHourLocal = 4;
    state.Refresh(At(kMonday, 10));
    const std::string setId = progress.SetInstanceId;
    EXPECT_FALSE(state.Refresh(At(kMonday + 1, 2))); // 02:00 on the 2nd still belongs to the 1st
    EXPECT_EQ(progress.MissionDate, "2027-01-04");
    // The reset time itself already belongs to the new day, so 04:00 exactly moves on to the 5th.
    EXPECT_TRUE(state.Refresh(At(kMonday + 1, 4)));
    EXPECT_EQ(progress.MissionDate, "2027-01-05");
    EXPECT_NE(progress.SetInstanceId, setId);
}

TEST_F(DailyMissionsStateTest, ADayWithOnlyUnusableConfigsIssuesOneEmptySetPerDate) {
    // Each config breaks one rule: an empty id, a target of 0 and a negative reward.
    auto bad = Mission("", Type::CompleteLevels);
    auto zero = Mission("zero", Type::WatchAds, 0);
    auto negative = Mission("neg", Type::CompleteChallenges, 1, -1);
    settings.Chapters = {Chapter("c1", 2, {Day({bad, zero, negative})})};
    // An empty set still counts as issued for its date. If an empty list meant that no set exists
    // yet, each later refresh on this date would issue another and report a change.
    EXPECT_TRUE(state.Refresh(At(kMonday, 10)));
    EXPECT_TRUE(progress.Missions.empty());
    const std::string setId = progress.SetInstanceId;
    EXPECT_FALSE(state.Refresh(At(kMonday, 10, 1)));
    EXPECT_FALSE(state.Refresh(At(kMonday, 22)));
    EXPECT_EQ(progress.SetInstanceId, setId);
    EXPECT_TRUE(state.Refresh(At(kMonday + 1, 10))); // the next date issues again
}

TEST_F(DailyMissionsStateTest, ASecondInitialMissionOfTheSameTypeIsSkipped) {
    // The first mission of a type wins, so "b" is dropped and "c" takes the second slot.
    settings.Chapters = {Chapter("c1", 2,
                                 {Day({Mission("a", Type::CompleteLevels), Mission("b", Type::CompleteLevels),
                                       Mission("c", Type::WatchAds)})})};
    state.Refresh(At(kMonday, 10));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(DailyMissionsStateTest, AStoredChapterThatNoLongerExistsRestartsAtTheFirst) {
    // The count belonged to the lost chapter and must not move along: 4 would be enough to close
    // c1, which asks for only 2, at once.
    progress.ChapterId = "gone";
    progress.ChapterMissionsCompleted = 4;
    EXPECT_TRUE(state.Refresh(At(kMonday, 10)));
    EXPECT_EQ(progress.ChapterId, "c1");
    EXPECT_EQ(progress.ChapterMissionsCompleted, 0);
}

TEST_F(DailyMissionsStateTest, DuplicateAndEmptyInstanceIdsAreRepaired) {
    state.Refresh(At(kMonday, 10));
    // Claims and rerolls find a mission by its instance id, so ids must be present and unique.
    // Here the first slot repeats the third and the second is empty. The refresh falls on the same
    // date, so its `true` comes from the repair and not from a new set.
    progress.Missions[0].InstanceId = progress.Missions[2].InstanceId;
    progress.Missions[1].InstanceId.clear();
    EXPECT_TRUE(state.Refresh(At(kMonday, 11)));
    std::set<std::string> ids;
    for (const auto& m : progress.Missions) {
        EXPECT_EQ(m.InstanceId.size(), 32u);
        ids.insert(m.InstanceId);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(DailyMissionsStateTest, AnOldSaveKeepsTheDayItsWeekdayChose) {
    // 2027-01-06 is a Wednesday; the chapter's second non-empty day is the Wednesday one.
    settings.Chapters[1]->Days[0]->DayOfWeek = frame::LegacyDayOfWeek::Monday;
    settings.Chapters[1]->Days[2]->DayOfWeek = frame::LegacyDayOfWeek::Wednesday;
    // No `DayCycleStartDate` is given, so the refresh works it out backwards from the weekday. The
    // Wednesday day is second in the cycle, at offset 1, and 6 January - 1 puts the start on the
    // 5th. From then on the date alone leads to the same day.
    progress.ChapterId = "c1";
    progress.IssuedChapterId = "c1";
    progress.MissionDate = "2027-01-06";
    state.Refresh(At(kMonday + 2, 10));
    EXPECT_EQ(progress.DayCycleStartDate, "2027-01-05");
    EXPECT_EQ(state.GetDayForDate(kMonday + 2), &*settings.Chapters[1]->Days[2]);
}

TEST_F(DailyMissionsStateTest, ProgressCountsOnlyMatchingUnfinishedMissions) {
    settings.Chapters = {Chapter(
        "c1", 2,
        {Day({Mission("levels", Type::CompleteLevels, 3),
              Mission("rare", Type::CompleteLevelsWithRarity, 2, 50, types::CharacterRarity::Rare)})})};
    state.Refresh(At(kMonday, 10));
    // A row is one call. The rows share the same progress, so `levels` and `rare` are totals after
    // the call and the order of the rows matters.
    struct Case {
        Type type;
        int amount;
        std::optional<types::CharacterRarity> rarity;
        bool changed;
        int levels;
        int rare;
    };
    const std::vector<Case> cases{
        {Type::CompleteLevels, 0, std::nullopt, false, 0, 0},
        {Type::CompleteLevels, -2, std::nullopt, false, 0, 0},
        {Type::WatchAds, 1, std::nullopt, false, 0, 0},
        {Type::CompleteLevels, 2, std::nullopt, true, 2, 0},
        {Type::CompleteLevelsWithRarity, 1, std::nullopt, false, 2, 0},
        {Type::CompleteLevelsWithRarity, 1, types::CharacterRarity::Epic, false, 2, 0},
        {Type::CompleteLevelsWithRarity, 1, types::CharacterRarity::Rare, true, 2, 1},
        {Type::CompleteLevels, 2147483647, std::nullopt, true, 3, 1}, // clamped, no overflow
        {Type::CompleteLevels, 1, std::nullopt, false, 3, 1},         // completed: counts no more
    };
    // When the row with 2147483647 runs, "levels" stands at 2 of 3. Adding first and limiting
    // afterwards would overflow an int, so only the 1 still open may be added.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.amount);
        EXPECT_EQ(state.AddProgress(c.type, c.amount, c.rarity), c.changed);
        EXPECT_EQ(progress.Missions[0].Progress, c.levels);
        EXPECT_EQ(progress.Missions[1].Progress, c.rare);
    }
    EXPECT_TRUE(progress.Missions[0].Completed);
    EXPECT_FALSE(progress.Missions[1].Completed);
}

TEST_F(DailyMissionsStateTest, ClaimsPayOnceAndSurplusCarriesIntoTheNextChapter) {
    state.Refresh(At(kMonday, 10));
    EXPECT_FALSE(state.CanClaimReward(progress.Missions[0].InstanceId));
    CompleteAll();
    int coins = 0;
    EXPECT_TRUE(state.TryClaimReward(progress.Missions[0].InstanceId, coins));
    EXPECT_EQ(coins, 50);
    // A refused claim sets `coins` to 0 and does not leave the earlier 50 there, so a caller that
    // adds it without looking at the result pays nothing.
    EXPECT_FALSE(state.TryClaimReward(progress.Missions[0].InstanceId, coins));
    EXPECT_EQ(coins, 0);
    // Two of the three missions are still unclaimed, so this pays 2 * 50.
    EXPECT_TRUE(state.TryClaimAllRewards(coins));
    EXPECT_EQ(coins, 100);
    EXPECT_TRUE(state.IsSetClaimed());
    EXPECT_EQ(progress.ChapterMissionsCompleted, 3);

    EXPECT_TRUE(state.CanClaimChapterReward());
    // Chapter c1 asks for 2 of the 3 claims, so 3 - 2 = 1 carries into c2. The date passed in is
    // for the day cycle that c2 begins.
    EXPECT_TRUE(state.TryClaimChapterReward(kMonday));
    EXPECT_EQ(progress.ChapterId, "c2");
    EXPECT_EQ(progress.ChapterMissionsCompleted, 1);
    EXPECT_EQ(progress.ClaimedChapterIds, std::vector<std::string>{"c1"});
    EXPECT_EQ(progress.DayCycleChapterId, "c2");
    EXPECT_EQ(progress.IssuedChapterId, "c2"); // the day's set is kept
    EXPECT_EQ(progress.Missions.size(), 3u);
}

TEST_F(DailyMissionsStateTest, TheLastChapterStaysFinishedAndARepeatableOneCollectsAgain) {
    state.Refresh(At(kMonday, 10));
    // Jumps straight to the last chapter, which asks for 1. With no chapter after it the id stays,
    // and the chapter remains finished: even a count of 50 does not open the reward again.
    progress.ChapterId = "c3";
    progress.ChapterMissionsCompleted = 2;
    EXPECT_TRUE(state.TryClaimChapterReward());
    EXPECT_EQ(progress.ChapterId, "c3");
    EXPECT_TRUE(state.IsCurrentChapterFinished());
    EXPECT_FALSE(state.CanClaimChapterReward());
    progress.ChapterMissionsCompleted = 50;
    EXPECT_FALSE(state.TryClaimChapterReward());

    settings.Chapters[3]->Repeatable = true;
    // Each repeat takes 1 off the count, 50 - 1 - 1 = 48, and raises the cycle by one. The chapter
    // id is listed once although it has been claimed three times.
    EXPECT_TRUE(state.TryClaimChapterReward());
    EXPECT_TRUE(state.TryClaimChapterReward());
    EXPECT_EQ(progress.ChapterMissionsCompleted, 48);
    EXPECT_EQ(progress.ChapterRewardCycle, 2);
    EXPECT_EQ(progress.ClaimedChapterIds, std::vector<std::string>{"c3"});
}

TEST_F(DailyMissionsStateTest, ARerollBringsATypeNotInTheSet) {
    state.Refresh(At(kMonday, 10));
    const std::string id = progress.Missions[1].InstanceId;
    const auto candidates = state.GetRerollCandidates(id);
    std::vector<std::string> names;
    for (const auto* c : candidates) {
        names.push_back(c->MissionId);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bonus_1", "challenge_1"})); // levels_5 shares a type
    EXPECT_TRUE(state.HasFreeReroll());
    // The picker gets the number of candidates and returns an index; with 2 candidates it returns
    // 1, which is challenge_1. The `true` asks for the free reroll.
    EXPECT_TRUE(state.TryReroll(id, true, [](int n) { return n - 1; }));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"levels_3", "challenge_1", "norev_2"}));
    EXPECT_NE(progress.Missions[1].InstanceId, id);
    EXPECT_FALSE(state.HasFreeReroll());
    // The free reroll is spent, so asking for it again fails, while the same slot goes through
    // when it is not asked for as free. Only bonus_1 can come in then, because the type of the
    // mission being replaced still counts as taken and bars levels_5.
    EXPECT_FALSE(state.TryReroll(progress.Missions[0].InstanceId, true, [](int) { return 0; }));
    EXPECT_TRUE(state.TryReroll(progress.Missions[0].InstanceId, false, [](int) { return 0; }));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"bonus_1", "challenge_1", "norev_2"}));
    // The rerolled type came free again; nothing else has a new type and id.
    const auto left = state.GetRerollCandidates(progress.Missions[2].InstanceId);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->MissionId, "levels_5");
    // A finished mission is not rerolled; a stored date that does not parse finds no day.
    progress.Missions[1].Completed = true;
    // The refusal comes before a choice is made, so an empty picker is enough.
    EXPECT_FALSE(state.TryReroll(progress.Missions[1].InstanceId, false, {}));
    progress.MissionDate = "2027-1-4";
    EXPECT_TRUE(state.GetRerollCandidates(progress.Missions[0].InstanceId, true).empty());
}

TEST_F(DailyMissionsStateTest, ACompletionByAdFinishesAnOpenMission) {
    state.Refresh(At(kMonday, 10));
    auto& mission = progress.Missions[0];
    // The mission jumps from 0 to its target of 3. Once finished it cannot be completed by ad
    // again, and an empty id matches no mission.
    EXPECT_TRUE(state.TryCompleteWithAd(mission.InstanceId));
    EXPECT_TRUE(mission.Completed);
    EXPECT_EQ(mission.Progress, mission.Target);
    EXPECT_FALSE(state.CanCompleteWithAd(mission.InstanceId));
    EXPECT_FALSE(state.CanCompleteWithAd(""));
}

TEST_F(DailyMissionsStateTest, AReplacementSetNeverRepeatsASlotOrATypeOrAnId) {
    auto& day = *settings.Chapters[1]->Days[0];
    // Widens the pool to its four entries plus the three initial ones, so that each slot can get
    // something new although its own old mission and type are barred to it.
    day.IncludeInitialMissionsInRerollPool = true;
    day.Missions.push_back(Mission("hard_1", Type::CompleteHardLevels));
    state.Refresh(At(kMonday, 10));
    EXPECT_FALSE(state.CanRefreshCompletedSet()); // not claimed yet
    CompleteAll();
    int coins = 0;
    state.TryClaimAllRewards(coins);
    const auto old = progress.Missions;
    ASSERT_TRUE(state.CanRefreshCompletedSet());
    for (int seed = 0; seed < 6; ++seed) {
        // Each seed works on a copy with its own state object, so all six start from the same
        // claimed set.
        auto copy = progress;
        DailyMissionsState other(&settings, &copy);
        int calls = seed;
        // Returns seed, seed + 1 and so on, modulo `n`: the index stays in range and the seeds try
        // different choices.
        ASSERT_TRUE(other.TryRefreshCompletedSet([&calls](int n) { return calls++ % n; }));
        ASSERT_EQ(copy.Missions.size(), 3u);
        std::set<std::string> ids;
        std::set<int> typesSeen;
        // The comparison with the old set is per slot, so an old type may return in another slot
        // but not in its own. Within the new set, ids and types must be unique.
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_NE(copy.Missions[p].MissionId, old[p].MissionId);
            EXPECT_NE(copy.Missions[p].MissionType, old[p].MissionType);
            ids.insert(copy.Missions[p].MissionId);
            typesSeen.insert(static_cast<int>(copy.Missions[p].MissionType));
            EXPECT_FALSE(copy.Missions[p].Completed);
        }
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(typesSeen.size(), 3u);
        EXPECT_EQ(copy.MissionDate, progress.MissionDate);
        EXPECT_NE(copy.SetInstanceId, progress.SetInstanceId);
    }
    // A pool too small for a full set gives no replacement.
    day.Missions.resize(1);
    // Only levels_5 is left, one candidate for three slots. `day` refers into `settings`, so the
    // state sees the smaller pool without another refresh.
    day.IncludeInitialMissionsInRerollPool = false;
    EXPECT_FALSE(state.CanRefreshCompletedSet());
}

TEST(DailyMissionsCalendarTest, EveningRunsFromTheEveningTimeToTheNextReset) {
    frame::DailyMissionsSettings settings;
    struct Case {
        int resetHour;
        int hour;
        int minute;
        bool evening;
    };
    // With a reset at 04:00, 02:00 still belongs to the evening of the day before, and 04:00
    // exactly ends it. With a reset at 00:00 the evening ends at midnight.
    const std::vector<Case> cases{
        {0, 19, 59, false}, {0, 20, 0, true}, {0, 23, 59, true}, {0, 0, 0, false}, {4, 2, 0, true},
        {4, 4, 0, false},   {4, 21, 0, true}, {22, 10, 0, true}, // reset after the evening: all evening
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resetHour * 10000 + c.hour * 100 + c.minute);
        settings.ResetHourLocal = c.resetHour;
        EXPECT_EQ(Calendar::IsEvening(settings, At(kMonday, c.hour, c.minute)), c.evening);
    }
    settings.ResetHourLocal = 0;
    // One second after 20:00 the next midnight is 4 * 3600 - 1 = 14399 seconds away.
    EXPECT_EQ(Calendar::GetNextReset(settings, At(kMonday, 20, 0) + 1) - (At(kMonday, 20, 0) + 1),
              4 * 3600 - 1);
}

TEST(DailyMissionsCalendarTest, DatesAreReadOnlyInTheirExactForm) {
    // 2028 is a leap year, so 29 February survives the round trip; the same day in 2027 is refused
    // below.
    EXPECT_EQ(Calendar::FormatDate(*Calendar::ParseDate("2028-02-29")), "2028-02-29");
    EXPECT_EQ(Calendar::Weekday(kMonday), 1);
    // Each text either misses the exact ten-character form, by a space, a slash, a one-digit
    // month, a letter or full-width digits, or names no valid date, such as a 13th month or the
    // year 0000.
    for (const char* bad : {"", "2027-02-29", "2027-13-01", "2027-1-04", "2027-01-04 ", " 2027-01-04",
                            "2027/01/04", "２０２７-01-04", "2027-01-0x", "0000-01-01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Calendar::ParseDate(bad).has_value());
    }
}

} // namespace
} // namespace stopgo::features
