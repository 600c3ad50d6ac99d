/*
 * Checks JsonRecord::ReadOver, which lays a JSON object's fields over a copy of an existing
 * record. The tests separate two kinds of failure: a single field of the wrong type is logged and
 * skipped, while text that is no object gives no record and reports through the optional problem
 * string instead of the log.
 */
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace stopgo::platform;

namespace {
struct Walker {
    float Speed = 1.f;
    int Steps = 3;
    std::string Name = "default";
    // Passes each key with a reference to its member to the visitor, which is how ReadOver can
    // match and fill the fields without knowing the type.
    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Steps", Steps);
        v("Name", Name);
    }
    // Compares the three members at once, so one check also catches a field that changed by
    // mistake.
    bool operator==(const Walker&) const = default;
};

class JsonRecordReadOverTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    std::vector<std::string> errors;
    // Differs from Walker's defaults in each field, so a value reset to its default could not pass
    // for one that was kept.
    const Walker current{4.f, 7, "current"};
};
} // namespace

TEST_F(JsonRecordReadOverTest, KeysPresentReplaceTheCurrentFieldsAndTheOthersKeepThem) {
    const auto read = JsonRecord::ReadOver(R"({"Steps":9})", current, "walker");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (Walker{4.f, 9, "current"}));
    EXPECT_EQ(*JsonRecord::ReadOver("{}", current, "walker"), current);
    EXPECT_TRUE(errors.empty());
}

TEST_F(JsonRecordReadOverTest, AFieldOfTheWrongTypeKeepsItsValueWithAnErrorNamingTheContext) {
    const auto read = JsonRecord::ReadOver(R"({"Speed":"fast","Name":"new"})", current, "walker");
    ASSERT_TRUE(read.has_value());
    // Speed stays at 4 because "fast" is no number, and Name, which comes after it, is still read.
    EXPECT_EQ(*read, (Walker{4.f, 7, "new"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("walker"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Speed"), std::string::npos) << errors[0];
}

TEST_F(JsonRecordReadOverTest, TextThatIsNotAnObjectGivesNoneAndTheProblemWithoutLogging) {
    // The array, the number and null are valid JSON but not objects; the last text breaks off
    // after its key.
    for (const char* text : {"", "not json", "[1,2]", "5", "null", R"({"Steps":)"}) {
        SCOPED_TRACE(text);
        std::string problem;
        EXPECT_FALSE(JsonRecord::ReadOver(text, current, "walker", &problem).has_value());
        EXPECT_EQ(problem, "the walker text is not a JSON object");
        EXPECT_FALSE(JsonRecord::ReadOver(text, current, "walker").has_value()); // no problem asked for
    }
    EXPECT_TRUE(errors.empty());
}
