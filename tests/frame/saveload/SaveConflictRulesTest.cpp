/*
 * Tabulates when two copies of a save differ so that the player has to choose between them. Each
 * row describes a cloud and a local copy by four values, which become records and go to the
 * coordinator's static check. No services, files or shared state are involved, so a rule is tested
 * by adding a row.
 */
#include "frame/saveload/SaveLoadCoordinator.h"

#include <gtest/gtest.h>

#include <string>

using stopgo::frame::SaveLoadCoordinator;
using stopgo::frame::Data::Progress::PlayerData;

namespace {

// Rows fill this by position, so the order of the fields is part of the table: {"a", 7, 90, 3} is
// owner a, version 7, time 90, level 3.
struct Copy {
    std::string owner;
    int version;
    long long timeMs;
    int level;
};

// Everything else keeps its default, so two records can differ only in these four values.
PlayerData Record(const Copy& copy) {
    PlayerData record;
    record.Metadata.OwnerId = copy.owner;
    record.Metadata.SaveVersion = copy.version;
    record.Metadata.LastSavedTimeMs = copy.timeMs;
    record.CurrentLevel = copy.level;
    return record;
}

struct ConflictCase {
    const char* name;
    Copy cloud;
    Copy local;
    bool conflicting;
};

class SaveConflictRules : public testing::TestWithParam<ConflictCase> {};

TEST_P(SaveConflictRules, DecideWhetherThePlayerChooses) {
    const auto& c = GetParam();
    // The cloud copy goes first; swapping the two changes the answer when versions are equal.
    EXPECT_EQ(SaveLoadCoordinator::IsConflicting(Record(c.cloud), Record(c.local)), c.conflicting);
}

// On a tie at version 5 the local copy counts as the newer one: cloud level 4 against local level
// 3 conflicts, 3 against 4 does not. Row names become test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveConflictRules,
    testing::Values(
        // Owners, compared as texts: unset differs from any set id.
        ConflictCase{"GuestCopyAgainstAccountCopy", {"acc", 3, 100, 3}, {"", 3, 100, 3}, true},
        ConflictCase{"TwoAccounts", {"a", 3, 100, 3}, {"b", 3, 100, 3}, true},
        ConflictCase{"OwnerCaseMatters", {"Acc", 3, 100, 3}, {"acc", 3, 100, 3}, true},
        ConflictCase{"BothUnowned", {"", 3, 100, 3}, {"", 3, 100, 3}, false},
        // The newer version carrying the older time.
        ConflictCase{"CloudNewerButOlderTime", {"a", 7, 90, 3}, {"a", 5, 100, 3}, true},
        ConflictCase{"LocalNewerButOlderTime", {"a", 5, 100, 3}, {"a", 7, 90, 3}, true},
        ConflictCase{"NewerVersionSameTime", {"a", 7, 100, 3}, {"a", 5, 100, 3}, false},
        ConflictCase{"EqualVersionsDifferentTimes", {"a", 5, 90, 3}, {"a", 5, 100, 3}, false},
        ConflictCase{"CloudNewerInBoth", {"a", 7, 120, 3}, {"a", 5, 100, 3}, false},
        // The newer version (local on a tie) having the lower level.
        ConflictCase{"LocalNewerLowerLevel", {"a", 5, 100, 12}, {"a", 7, 120, 10}, true},
        ConflictCase{"CloudNewerLowerLevel", {"a", 7, 120, 10}, {"a", 5, 100, 12}, true},
        ConflictCase{"TieLocalLowerLevel", {"a", 5, 100, 4}, {"a", 5, 100, 3}, true},
        ConflictCase{"TieCloudLowerLevel", {"a", 5, 100, 3}, {"a", 5, 100, 4}, false},
        ConflictCase{"OlderHasLowerLevel", {"a", 5, 100, 3}, {"a", 7, 120, 9}, false},
        ConflictCase{"SameEverything", {"a", 3, 100, 3}, {"a", 3, 100, 3}, false}),
    [](const testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

} // namespace
