/*
 * Checks how level files become numbered levels and how a level record is turned into text and
 * back. The storage sorts file names, and a level is then asked for by its one-based place in that
 * order within the folder of its type. The fixture points the resource root at a temporary folder,
 * so the files must be written before a level is loaded. Failed lookups and unreadable files give
 * an empty result, which the tests pair with the captured log. The last tests use the reader and
 * writer directly, without files.
 */
#include "gameplay/levels/LevelFile.h"
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/levels/LevelsStorage.h"
#include "support/LogCapture.h"
#include "platform/core/Resources.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using types::LevelData;
using types::LevelType;

namespace {

// Takes the names by value so that each can be moved into its asset. The result is read back
// through the storage index, so it shows the order in which levels would be numbered.
std::vector<std::string> NamesInOrder(std::vector<std::string> names) {
    std::vector<LevelsStorage::TextAsset> files;
    for (auto& name : names) {
        files.push_back({std::move(name), ""});
    }
    LevelsStorage storage("Levels/Normal/");
    storage.Load(std::move(files));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < storage.Count(); ++i) {
        out.push_back(storage[i].name);
    }
    return out;
}

// The same three names come in two different orders and must give one result, so an id does not
// depend on how a folder happens to be listed.
TEST(LevelsStorage, IdsFollowTheOrdinalOrderOfTheNamesWhateverOrderTheyCameIn) {
    EXPECT_EQ(NamesInOrder({"lvl_010", "lvl_001", "lvl_002"}),
              (std::vector<std::string>{"lvl_001", "lvl_002", "lvl_010"}));
    EXPECT_EQ(NamesInOrder({"lvl_002", "lvl_010", "lvl_001"}),
              (std::vector<std::string>{"lvl_001", "lvl_002", "lvl_010"}));
}

TEST(LevelsStorage, OrdinalOrderIsByCharacterCode) {
    // Upper case sorts before lower case; a four-digit id sorts before lvl_101 and breaks the id match.
    EXPECT_EQ(NamesInOrder({"lvl_001", "Lvl_002"}), (std::vector<std::string>{"Lvl_002", "lvl_001"}));
    // The names are compared character by character: lvl_1000 and lvl_101 share lvl_10, then 0
    // sorts before 1. lvl_100 is a prefix of lvl_1000 and so comes first. That puts lvl_1000 in
    // second place and pushes lvl_101 to third.
    EXPECT_EQ(NamesInOrder({"lvl_101", "lvl_1000", "lvl_100"}),
              (std::vector<std::string>{"lvl_100", "lvl_1000", "lvl_101"}));
}

// A folder of level files under a temporary assets root.
class LevelFileTest : public ::testing::Test {
protected:
    // This must run before any load, since the paths given to Write and those the loader looks up
    // are both relative to this root.
    void SetUp() override { platform::Resources::SetRoot(_assets.Path()); }

    // The folders are created first because an output stream does not create missing directories.
    void Write(const std::string& relPath, const std::string& text) {
        const auto path = _assets.Path() / relPath;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a test loads it. Binary mode keeps the bytes exactly as
        // given.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Builds the text with the real writer, so the files have the writer's own format. The level
    // type follows from the bonus_ prefix of the name, and the road stays empty.
    static std::string LevelText(int id, const std::string& name) {
        LevelData level;
        level.levelId = id;
        level.levelName = name;
        level.levelType = name.starts_with("bonus_") ? LevelType::Bonus : LevelType::Normal;
        return LevelDataReader::Write(level);
    }

    // GoogleTest builds a new fixture object for each test, so files written by one test are not
    // seen by the next.
    test::TemporaryFolder _assets;
};

// The files are written out of order, and lvl_010 is found under id 3 although its own levelId is
// 10: the place in the sorted folder decides, not the number inside the file. Bonus levels are
// counted separately, so id 1 exists in both folders.
TEST_F(LevelFileTest, FindsEachLevelAtItsOneBasedPositionInNameOrder) {
    Write("Levels/Normal/lvl_010.json", LevelText(10, "lvl_010"));
    Write("Levels/Normal/lvl_001.json", LevelText(1, "lvl_001"));
    Write("Levels/Normal/lvl_002.json", LevelText(2, "lvl_002"));
    Write("Levels/Bonus/bonus_lvl_001.json", LevelText(1, "bonus_lvl_001"));

    EXPECT_EQ(LevelFile::LoadLevelData(1, LevelType::Normal)->levelName, "lvl_001");
    EXPECT_EQ(LevelFile::LoadLevelData(2, LevelType::Normal)->levelName, "lvl_002");
    EXPECT_EQ(LevelFile::LoadLevelData(3, LevelType::Normal)->levelName, "lvl_010");
    EXPECT_EQ(LevelFile::LoadLevelData(1, LevelType::Bonus)->levelName, "bonus_lvl_001");
}

// With one file in the folder, 1 is the sole valid id. The ids tried lie just above it, just below
// it and under zero. One capture serves the whole loop, so the newest error is taken from the back
// of the list.
TEST_F(LevelFileTest, AnIdOutsideTheFolderGivesNoRecordAndAnErrorLine) {
    Write("Levels/Normal/lvl_001.json", LevelText(1, "lvl_001"));
    Write("Levels/Bonus/bonus_lvl_001.json", LevelText(1, "bonus_lvl_001"));
    stopgo::test::LogCapture log;
    for (int id : {2, 0, -1}) {
        EXPECT_FALSE(LevelFile::LoadLevelData(id, LevelType::Normal)) << id;
        EXPECT_TRUE(log.HasError({"Level " + std::to_string(id) + " is out of range!", "Levels/Normal/"}))
            << id;
        // The message itself is the first line, word for word; the folder follows below it.
        EXPECT_EQ(log.errors.back().substr(0, log.errors.back().find('\n')),
                  "Level " + std::to_string(id) + " is out of range!");
    }
}

// Both folders hold a level 1, so a lookup that fell back to either of them would return a record
// and fail here.
TEST_F(LevelFileTest, AChallengeLevelHasNoFileAndNoMessage) {
    Write("Levels/Normal/lvl_001.json", LevelText(1, "lvl_001"));
    Write("Levels/Bonus/bonus_lvl_001.json", LevelText(1, "bonus_lvl_001"));
    stopgo::test::LogCapture log;
    EXPECT_FALSE(LevelFile::LoadLevelData(1, LevelType::Challenge));
    EXPECT_TRUE(log.errors.empty());
}

// The second file is cut off in the middle of a list, and the third is valid JSON but an array at
// the top, so they fail at different checks with different messages. Both still take up a place in
// the order.
TEST_F(LevelFileTest, AnUnreadableFileGivesNoRecordAndItsErrorNamesTheFile) {
    Write("Levels/Normal/lvl_001.json", LevelText(1, "lvl_001"));
    Write("Levels/Normal/lvl_002.json", "{\"levelId\": 2, \"roadPoints\": [");
    Write("Levels/Normal/lvl_003.json", "[1, 2, 3]");
    Write("Levels/Bonus/bonus_lvl_001.json", LevelText(1, "bonus_lvl_001"));
    stopgo::test::LogCapture log;
    EXPECT_FALSE(LevelFile::LoadLevelData(2, LevelType::Normal));
    EXPECT_TRUE(log.HasError({"Levels/Normal/lvl_002", "not valid JSON", "not built"}));
    EXPECT_FALSE(LevelFile::LoadLevelData(3, LevelType::Normal));
    EXPECT_TRUE(log.HasError({"Levels/Normal/lvl_003", "not a JSON object"}));
    // The others are still found at their ids.
    EXPECT_EQ(LevelFile::LoadLevelData(1, LevelType::Normal)->levelName, "lvl_001");
}

// Compares the whole text, so a moved key, a missing default or another number format fails.
// Fields left unset show their defaults, such as a distance of -1.0, and an optional number
// without a value is still written, with hasValue false.
TEST(LevelDataReader, WritesEveryKeyInFieldOrder) {
    LevelData level;
    level.levelId = 7;
    level.levelName = "lvl_007";
    types::SplineSegmentData point;
    point.autoHandles = true;
    point.position = {1.f, 0.f, 2.5f};
    point.autoHandleDistance = 0.5f;
    level.roadPoints.push_back(point);
    types::ObstacleGenericData obstacle;
    obstacle.id = 3;
    obstacle.isActive = true;
    obstacle.obstacleParams = "72;True";
    level.obstacles.push_back(obstacle);
    level.planeScale = {1.f, 1.f, 1.f};
    // 0.1 has no exact binary form, so this value shows that the writer gives the short 0.1 rather
    // than a long run of digits.
    level.dottedExtrusionRangeFrom = 0.1f;

    // Written by hand from the record tables of the level file.
    const std::string expected =
        R"({"levelId":7,"levelName":"lvl_007","levelType":0,)"
        R"("roadPoints":[{"autoHandles":true,"controlPointType":0,"distance":-1.0,)"
        R"("autoHandleDistance":{"value":0.5,"hasValue":true},"handleIn":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("handleOut":{"x":0.0,"y":0.0,"z":0.0},"position":{"x":1.0,"y":0.0,"z":2.5}}],)"
        R"("obstacles":[{"position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("scale":{"x":1.0,"y":1.0,"z":1.0},"id":3,"isActive":true,"obstacleParams":"72;True"}],)"
        R"("objects":[],"pickUpObjects":[],"interactableObjects":[],"planeDisabled":false,)"
        R"("planePos":{"x":0.0,"y":0.0,"z":0.0},"planeRotation":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("planeScale":{"x":1.0,"y":1.0,"z":1.0},"dottedExtrusionRangeFrom":{"value":0.1,"hasValue":true},)"
        R"("dottedExtrusionRangeTo":{"value":0.0,"hasValue":false}})";
    EXPECT_EQ(LevelDataReader::Write(level), expected);
    // Reading the text back must give an equal record, so nothing set above is lost on the way.
    EXPECT_EQ(LevelDataReader::Read(expected, "lvl_007"), level);
}

// The bad levelId costs that one field, which stays at 0. The keys after it are still read, and
// the level is returned.
TEST(LevelDataReader, AWrongTypedFieldIsLoggedWithItsPathAndKeepsAFreshValue) {
    stopgo::test::LogCapture log;
    const auto level =
        LevelDataReader::Read(R"({"levelId":"seven","levelName":"lvl_007","planeDisabled":true})", "lvl_007");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelId, 0);
    EXPECT_EQ(level->levelName, "lvl_007");
    EXPECT_TRUE(level->planeDisabled);
    EXPECT_TRUE(log.HasError({"lvl_007", "levelId"}));
}

} // namespace
