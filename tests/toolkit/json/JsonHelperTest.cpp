/*
 * Pins down the text JsonHelper writes for arrays and what it makes of text it reads back. Round
 * trips go through ToJson and FromJson and compare whole vectors, so a lost or reordered element
 * fails. Bad input is checked together with the log: ErrorLines collects error lines while a test
 * runs, and the tests count them as well as looking at the returned array.
 */
#include "toolkit/json/JsonHelper.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using toolkit::Data::JsonHelper;

namespace {
// The shape of the level loop store's elements.
struct LoopRecord {
    std::string levelId;
    int loopCount = 0;

    // Lets EXPECT_EQ compare whole vectors of records.
    bool operator==(const LoopRecord&) const = default;
    // Pairs each key with a reference to its member, so one list of fields serves both writing and
    // reading.
    template <class V> void Fields(V& v) {
        v("levelId", levelId);
        v("loopCount", loopCount);
    }
};

// Collects error lines for as long as it lives. The sink holds this, so the object must stay where
// it was built.
struct ErrorLines {
    std::vector<std::string> lines;
    ErrorLines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
    // Clears the sink before the vector it writes to is destroyed.
    ~ErrorLines() { platform::Log::SetSink({}); }
};

struct MalformedCase {
    const char* name;
    const char* text;
};

class JsonHelperMalformed : public testing::TestWithParam<MalformedCase> {};
} // namespace

TEST(JsonHelper, WritesTheArrayWrappedInItems) {
    const std::vector<LoopRecord> loops{{"Level_3", 2}, {"Level_7", 1}};
    EXPECT_EQ(JsonHelper::ToJson(loops),
              R"({"Items":[{"levelId":"Level_3","loopCount":2},{"levelId":"Level_7","loopCount":1}]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<LoopRecord>{}), R"({"Items":[]})");
    // 0.1f must come out as its short decimal, without the extra digits of its double value, and a
    // whole float keeps its ".0".
    EXPECT_EQ(JsonHelper::ToJson(std::vector<float>{0.1f, 2.f}), R"({"Items":[0.1,2.0]})");
}

TEST(JsonHelper, ReadingWhatWasWrittenGivesTheSameArray) {
    const std::vector<LoopRecord> loops{{"Level_3", 2}, {"Ünïcode", -4}, {"", 0}};
    EXPECT_EQ(JsonHelper::FromJson<LoopRecord>(JsonHelper::ToJson(loops)), loops);
    EXPECT_EQ(JsonHelper::FromJson<LoopRecord>(JsonHelper::ToJson(loops, true)), loops);
    // Vector equality is exact, so each float must survive the text bit for bit, from tiny values
    // to near the float maximum.
    const std::vector<float> floats{0.1f, 1e-7f, 3.4e38f};
    EXPECT_EQ(JsonHelper::FromJson<float>(JsonHelper::ToJson(floats)), floats);
}

TEST(JsonHelper, PrettyPrintIndents) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}, true),
              "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
}

TEST_P(JsonHelperMalformed, GivesAnEmptyArrayAndOneErrorNamingTheSource) {
    ErrorLines errors;
    EXPECT_TRUE(JsonHelper::FromJson<LoopRecord>(GetParam().text, "loop_store_info").empty());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("loop_store_info"), std::string::npos) << errors.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonHelperMalformed,
                         testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"NotJson", "loops"},
                                         MalformedCase{"Truncated", R"({"Items":[{"levelId":"a")"},
                                         MalformedCase{"TrailingGarbage", R"({"Items":[]} x)"},
                                         MalformedCase{"BareArray", "[1,2]"}, MalformedCase{"Null", "null"},
                                         MalformedCase{"NoItems", "{}"},
                                         MalformedCase{"ItemsNotArray", R"({"Items":5})"},
                                         MalformedCase{"InvalidUtf8", "{\"Items\":[\"\xff\"]}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonHelper, ABadElementIsLoggedAndTheOthersKept) {
    ErrorLines errors;
    const auto loops = JsonHelper::FromJson<LoopRecord>(
        R"({"Items":[{"levelId":"a","loopCount":1},5,{"levelId":"b","loopCount":"x"},{"levelId":"c"}]})");
    // The bare 5 is dropped with an error. "b" stays, its unreadable count left at the default 0,
    // with a second error. "c" merely lacks a count, which is no error.
    EXPECT_EQ(loops, (std::vector<LoopRecord>{{"a", 1}, {"b", 0}, {"c", 0}}));
    EXPECT_EQ(errors.lines.size(), 2u) << "the number element and the text loop count";
}
