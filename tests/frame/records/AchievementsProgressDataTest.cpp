/*
 * Pins the rules by which achievement entries gain progress, unlock and are marked unsynced, and
 * by which a guest's entries move to an account. The entry tests run tables of before and after
 * values and compare whole entries, so a wrong mark fails just as wrong progress does. The
 * container tests go through GetAccountProgress, which appends a record for an id it has not seen
 * and returns a reference into the data, so what one call creates the later ones find.
 */
#include "frame/records/AchievementsProgressData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace stopgo::frame::Data::Progress;

namespace {
// Takes progress first for readable tables, whereas the entry itself is filled in the order id,
// unlocked, unsynced, progress. The shared default id keeps ids out of the comparison.
AchievementEntry Entry(int progress, bool unlocked, bool unsynced, const char* id = "a") {
    return {id, unlocked, unsynced, progress};
}
} // namespace

TEST(AchievementEntry, AddProgressClampsUnlocksAtTheTopAndMarksOnlyRealChanges) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        AchievementEntry before;
        int step;
        int maxProgress;
        AchievementEntry after;
    };
    // The new progress is the sum held between 0 and the target, and the entry is unlocked exactly
    // when it stands at the target: 0 + 5 of 3 gives 3 and unlocked, 3 - 10 gives 0 and locked.
    // The kMax row needs a sum that cannot overflow, since kMax - 1 + kMax does not fit an int and
    // signed overflow is undefined.
    const Case cases[] = {
        {Entry(0, false, false), 5, 3, Entry(3, true, true)},   // past the top: clamped and unlocked
        {Entry(3, true, false), -10, 3, Entry(0, false, true)}, // a negative step locks it again
        {Entry(1, false, false), 1, 5, Entry(2, false, true)},
        {Entry(2, false, false), 0, 5, Entry(2, false, false)},               // no change, no mark
        {Entry(5, true, false), 4, 5, Entry(5, true, false)},                 // already at the top
        {Entry(2, false, true), 0, 5, Entry(2, false, true)},                 // never clears a mark
        {Entry(kMax - 1, false, false), kMax, kMax, Entry(kMax, true, true)}, // no wrap past the int range
        {Entry(0, false, false), 0, 0, Entry(0, true, true)},  // a zero target is reached at once
        {Entry(0, false, false), 1, -4, Entry(0, true, true)}, // a negative target counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before.Progress << " + " << c.step << " of " << c.maxProgress);
        AchievementEntry entry = c.before;
        entry.AddProgress(c.step, c.maxProgress);
        EXPECT_EQ(entry, c.after);
    }
}

TEST(AchievementEntry, SetUnlockedMarksOnlyTheFirstTime) {
    AchievementEntry entry = Entry(0, false, false);
    entry.SetUnlocked();
    EXPECT_EQ(entry, Entry(0, true, true));
    // The mark is cleared between the calls so that the second one can be seen to leave it alone;
    // otherwise it would be true either way.
    entry.ClearUnsyncedChanges();
    entry.SetUnlocked();
    EXPECT_EQ(entry, Entry(0, true, false));
}

TEST(AchievementEntry, MergeFromTakesTheBestOfBothAndMarksWhatTheTargetGained) {
    struct Case {
        AchievementEntry target;
        AchievementEntry source;
        AchievementEntry after;
    };
    // Progress takes the larger value and the unlocked flags are combined with or. The mark is set
    // when the target gained something or when either side already had it: 2 merged with 4 becomes
    // 4 and marked, while 3 merged with a marked 0 stays 3 but still ends up marked.
    const Case cases[] = {
        {Entry(2, false, false), Entry(4, false, false), Entry(4, false, true)},  // more progress
        {Entry(4, false, false), Entry(2, false, false), Entry(4, false, false)}, // nothing gained
        {Entry(1, false, false), Entry(1, true, false), Entry(1, true, true)},    // unlocked by the source
        {Entry(1, true, false), Entry(0, false, false), Entry(1, true, false)},   // stays unlocked, unmarked
        {Entry(3, false, false), Entry(0, false, true), Entry(3, false, true)},   // the source's mark carries
        {Entry(3, false, true), Entry(3, false, false), Entry(3, false, true)},   // the target's mark stays
    };
    for (const auto& c : cases) {
        AchievementEntry entry = c.target;
        entry.MergeFrom(c.source);
        EXPECT_EQ(entry, c.after);
    }
}

TEST(AchievementsProgressData, AccountsAreFoundByOrdinalIdAndABlankIdIsTheGuest) {
    AchievementsProgressData data;
    for (const char* blank : {"", " ", "\t\n"}) {
        // Addresses are compared, so a copy of the guest record with equal contents would not
        // pass.
        EXPECT_EQ(&data.GetAccountProgress(blank), &data.GuestProgress);
    }
    EXPECT_TRUE(data.AccountsProgress.empty()) << "a blank id appends nothing";

    // The account is looked up again for each check instead of being kept by reference, so the
    // test holds whether or not appending U1 moves the record of u1.
    data.GetAccountProgress("u1").GetAchievementEntry("x").Progress = 4;
    data.GetAccountProgress("U1");
    ASSERT_EQ(data.AccountsProgress.size(), 2u) << "ids are compared case-sensitively";
    EXPECT_EQ(data.GetAccountProgress("u1").GetAchievementEntry("x").Progress, 4);
    EXPECT_EQ(data.GetAccountProgress("u1").Achievements.size(), 1u)
        << "an existing entry is not appended again";
    EXPECT_EQ(data.AccountsProgress.size(), 2u);

    // U1 was appended second, hence index 1. With false as the first argument the id is ignored
    // and the guest record is returned.
    EXPECT_EQ(&data.GetActiveProgress(true, "U1"), &data.AccountsProgress[1]);
    EXPECT_EQ(&data.GetActiveProgress(false, "U1"), &data.GuestProgress);
}

TEST(AchievementsProgressData, AGuestRecordWithABlankIdIsRepairedBeforeUse) {
    AchievementsProgressData data;
    data.GuestProgress.UserId = "  ";
    EXPECT_EQ(data.GetGuestProgress().UserId, "guest");
    data.GuestProgress.UserId.clear();
    EXPECT_EQ(data.GetActiveProgress(false, "").UserId, "guest");
}

TEST(AchievementsProgressData, MigratingMergesTheGuestsEntriesIntoTheAccountOnce) {
    AchievementsProgressData data;
    auto& guest = data.GuestProgress;
    // One id the account also has, one it lacks and one that is blank, which covers merging,
    // appending and dropping.
    guest.Achievements = {Entry(3, false, true, "levels"), Entry(1, true, false, "first"),
                          Entry(9, true, true, " ")};
    data.GetAccountProgress("u1").Achievements = {Entry(5, false, false, "levels")};

    data.MigrateGuestProgressToAccount("u1");
    const auto& account = data.GetAccountProgress("u1");
    ASSERT_EQ(account.Achievements.size(), 2u) << "the blank-id guest entry is dropped";
    // The account keeps its 5 because the guest has just 3. The entry "first" was unmarked on the
    // guest but arrives marked, since it is new to the account.
    EXPECT_EQ(account.Achievements[0], Entry(5, false, true, "levels")) << "the guest's mark carries over";
    EXPECT_EQ(account.Achievements[1], Entry(1, true, true, "first"));
    EXPECT_TRUE(guest.IsEmpty());

    // A copy of the whole data, so that a second run which set a mark or appended an account would
    // show up as a difference.
    const AchievementsProgressData afterFirst = data;
    data.MigrateGuestProgressToAccount("u1");
    EXPECT_EQ(data, afterFirst) << "the second run finds no guest entries";

    guest.Achievements = {Entry(1, false, false, "levels")};
    data.MigrateGuestProgressToAccount(" ");
    EXPECT_EQ(guest.Achievements.size(), 1u) << "a blank user id migrates nothing";
}
