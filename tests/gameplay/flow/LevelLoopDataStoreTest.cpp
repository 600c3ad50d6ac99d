/*
 * Checks a play count kept per level name, raised when a level is completed and saved to Prefs as
 * JSON. The tests never hand a completion to the store; they fire the hub's events and read the
 * result back through GetLoops or the saved text. Each test begins with a Load, after planting a
 * saved value where it needs one.
 */
#include "gameplay/levels/LevelLoopDataStore.h"
#include "frame/hub/Hub.h"
#include "support/LogCapture.h"
#include "platform/core/Prefs.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

types::LevelData Named(const char* name) {
    types::LevelData level;
    level.levelName = name;
    return level;
}

// LevelComplete carries no name, so the start event fired just before it tells the store which
// level the completion belongs to.
void Complete(const char* name) {
    frame::Data::Hub::LevelStartedAnalytic.Fire(Named(name));
    frame::Data::Hub::LevelComplete.Fire();
}

// The number includes the run in progress: a level never completed reads 1, and three completions
// read 4.
TEST(LevelLoopDataStore, CountsThePlaythroughUnderWay) {
    LevelLoopDataStore::Load();
    EXPECT_EQ(LevelLoopDataStore::GetLoops("lvl_001"), 1);
    Complete("lvl_001");
    EXPECT_EQ(LevelLoopDataStore::GetLoops("lvl_001"), 2);
    Complete("lvl_001");
    Complete("lvl_001");
    EXPECT_EQ(LevelLoopDataStore::GetLoops("lvl_001"), 4);
    EXPECT_EQ(LevelLoopDataStore::GetLoops("lvl_002"), 1);
}

TEST(LevelLoopDataStore, SavesTheExactFormUnderItsKey) {
    LevelLoopDataStore::Load();
    EXPECT_FALSE(platform::Prefs::HasKey("loop_store_info"));
    Complete("lvl_003");
    Complete("lvl_001");
    Complete("lvl_001");
    // Items stand in the order of first completion, not sorted by name, and hold the same number
    // GetLoops gives: one completion saves 2, two save 3.
    EXPECT_EQ(platform::Prefs::GetString("loop_store_info"),
              R"({"Items":[{"levelId":"lvl_003","loopCount":2},{"levelId":"lvl_001","loopCount":3}]})");
}

TEST(LevelLoopDataStore, LoadsWhatWasSavedAndReadsNoKeyAsEmpty) {
    platform::Prefs::SetString("loop_store_info", R"({"Items":[{"levelId":"bonus_lvl_002","loopCount":5}]})");
    LevelLoopDataStore::Load();
    EXPECT_EQ(LevelLoopDataStore::GetLoops("bonus_lvl_002"), 5);
    // With the key gone, Load must also drop the count of 5 still held in memory.
    platform::Prefs::DeleteKey("loop_store_info");
    LevelLoopDataStore::Load();
    EXPECT_TRUE(LevelLoopDataStore::LevelLoops().empty());
}

TEST(LevelLoopDataStore, AnUnreadableValueStartsFromAnEmptyStore) {
    stopgo::test::LogCapture log;
    platform::Prefs::SetString("loop_store_info", "[not json");
    LevelLoopDataStore::Load();
    EXPECT_TRUE(LevelLoopDataStore::LevelLoops().empty());
    EXPECT_TRUE(log.HasError({"loop_store_info"}));
}

} // namespace
