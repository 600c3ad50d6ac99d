/*
 * Feeds hand-made JSON text to the level reader and checks both what comes back and what is
 * logged. Level wraps extra keys around a straight road, so a test spells out just the part it is
 * about. A flaw that spoils the whole level gives no value, while a bad record or range is dropped
 * and the rest still comes back. The last test puts number limits to the obstacle parameter
 * reader.
 */
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/obstacles/ObstacleParamsReader.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace stopgo;
using gameplay::LevelDataReader;

namespace {

// A level with a road of eight points along Z, with `extra` spliced in as further keys.
std::string Level(const std::string& extra, const std::string& road = {}) {
    // An empty road means the default one, with z running 0, 10 and so on up to 70. A caller's
    // road replaces it whole.
    std::string points = road;
    if (points.empty()) {
        for (int i = 0; i < 8; ++i) {
            points += std::string(i ? "," : "") + R"({"position":{"x":0,"y":0,"z":)" +
                      std::to_string(i * 10) + "}}";
        }
    }
    // The extra text gets its joining comma here, so it must come without a leading comma or outer
    // braces.
    return R"({"levelId":1,"levelName":"lvl_001","levelType":0,"roadPoints":[)" + points + "]" +
           (extra.empty() ? "" : "," + extra) + "}";
}

// Commas go between the copies and none after the last, since JSON allows no trailing comma.
std::string Repeat(const std::string& item, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (i ? "," : "") + item;
    }
    return out;
}

TEST(LevelDataReader, AWellFormedLevelReadsWithoutAnError) {
    test::LogCapture log;
    const auto level =
        LevelDataReader::Read(Level(R"("obstacles":[{"position":{"x":0,"y":0,"z":5},"id":0}])"), "t");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->obstacles.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

// Levels no game could finish are not built, each with one line that says why.
TEST(LevelDataReader, LevelsThatCannotBeBuiltAreRefusedWithTheirReason) {
    // The unknown type is written out in full because Level fixes levelType at 0. The obstacle
    // list is one record longer than kMaxRecordsPerList, which tests the limit right at its edge.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a road point without position",
         Level("", R"({"position":{"x":0,"y":0,"z":0}},{"handleIn":{"x":1}})"),
         "roadPoints[1] has no position"},
        {"eight identical points", Level("", Repeat(R"({"position":{"x":3,"y":0,"z":3}})", 8)),
         "all lie in one place"},
        {"a coordinate of 1e20",
         Level("", R"({"position":{"x":0,"y":0,"z":0}},{"position":{"x":1e20,"y":0,"z":9}})"),
         "roadPoints[1] lies out of range"},
        {"a coordinate of 3e38",
         Level("", R"({"position":{"x":0,"y":0,"z":3e38}},{"position":{"x":0,"y":0,"z":9}})"),
         "roadPoints[0] lies out of range"},
        {"an unknown level type", R"({"levelId":1,"levelName":"lvl_001","levelType":9,"roadPoints":[]})",
         "levelType 9"},
        {"too many obstacles",
         Level(R"("obstacles":[)" +
               Repeat(R"({"id":0})", static_cast<int>(LevelDataReader::kMaxRecordsPerList) + 1) + "]"),
         "obstacles has 10001 records (at most 10000)"},
        {"nested 200000 deep", Level(R"("objects":)" + std::string(200000, '[') + std::string(200000, ']')),
         "nested too deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps one case's error from satisfying the next.
        test::LogCapture log;
        EXPECT_FALSE(LevelDataReader::Read(c.text, "lvl_001.json").has_value());
        EXPECT_TRUE(log.HasError({"lvl_001.json", c.reason, "not built"}))
            << (log.errors.empty() ? "" : log.errors[0]);
    }
}

// Errors number the records by their place in the JSON, not in the result: ids 0 and 2 are
// reported as obstacles[0] and obstacles[2], while id 1 moves up to index 0. The dotted range runs
// from 0.8 down to 0.2, so its start ends up without a value.
TEST(LevelDataReader, ObjectsOutOfRangeAreSkippedAndAReversedDottedRangeDropped) {
    test::LogCapture log;
    const auto level = LevelDataReader::Read(
        Level(
            R"("obstacles":[{"id":0,"scale":{"x":0,"y":1,"z":1}},{"id":1},{"id":2,"scale":{"x":3e38,"y":1,"z":1}}],)"
            R"("objects":[{"id":0,"position":{"x":1e30,"y":0,"z":1e30}}],)"
            R"("dottedExtrusionRangeFrom":{"value":0.8,"hasValue":true},)"
            R"("dottedExtrusionRangeTo":{"value":0.2,"hasValue":true})"),
        "lvl_001.json");
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->obstacles.size(), 1u);
    EXPECT_EQ(level->obstacles[0].id, 1);
    EXPECT_TRUE(level->objects.empty());
    EXPECT_FALSE(level->dottedExtrusionRangeFrom.HasValue());
    EXPECT_TRUE(log.HasError({"obstacles[0] scale"}));
    EXPECT_TRUE(log.HasError({"obstacles[2] scale"}));
    EXPECT_TRUE(log.HasError({"objects[0] position"}));
    EXPECT_TRUE(log.HasError({"dotted range", "reversed"}));
}

// The four-part text already fails on its first number, as ReadFloat is called once. The limit
// applies to negative numbers too: -100001 is refused, while 99999.5 still passes.
TEST(ObstacleParamsReader, NumbersOutOfRangeAreBadValues) {
    for (const char* text : {"1e30;0;1e30;1e30", "3e38", "-100001"}) {
        SCOPED_TRACE(text);
        gameplay::ObstacleParamsReader reader(text);
        float value = 0.f;
        EXPECT_FALSE(reader.ReadFloat(value));
        EXPECT_NE(reader.Error().find("out of range"), std::string::npos) << reader.Error();
    }
    gameplay::ObstacleParamsReader fine("99999.5");
    float value = 0.f;
    EXPECT_TRUE(fine.ReadFloat(value));
}

} // namespace
