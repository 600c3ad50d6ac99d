/*
 * Reads typed C++ values out of parsed JSON through JsonRead::Field and JsonRead::Value. The
 * targets start with known values, so a refused read can be seen to leave them alone, and the
 * fixture collects logged errors to tell an absent field, which is silent, from one of the wrong
 * type, which is reported.
 */
#include "platform/core/Log.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
class JsonReadTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    const Json object = *JsonText::Parse(R"({"n":5,"s":"text","f":2.5,"neg":-1,"big":300,"whole":7.0})");
    std::vector<std::string> errors;
};
} // namespace

TEST_F(JsonReadTest, FieldSetsOnlyAValueOfTheRightTypeAndReportsOnlyWrongTypes) {
    int n = 1;
    EXPECT_TRUE(JsonRead::Field(object, "n", n));
    EXPECT_EQ(n, 5);

    int missing = 1;
    EXPECT_FALSE(JsonRead::Field(object, "absent", missing));
    EXPECT_EQ(missing, 1);
    EXPECT_FALSE(JsonRead::Field(Json::array({1}), "n", missing)); // not an object: nothing to read
    EXPECT_TRUE(errors.empty());

    int wrong = 1;
    // The path passed in and the field's name are joined in the message, giving "config.json: s".
    EXPECT_FALSE(JsonRead::Field(object, "s", wrong, JsonPath("config.json")));
    EXPECT_EQ(wrong, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("config.json: s"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("string"), std::string::npos) << errors[0];
}

TEST_F(JsonReadTest, IntegersMustBeWholeAndInTheTargetsRange) {
    std::int8_t small = 0;
    std::uint32_t unsignedValue = 0;
    std::uint64_t huge = 0;
    int fromWholeFloat = 0;
    // A signed 8-bit target ends at 127, so 300 is refused rather than wrapped or clamped; small
    // is still 0 at the end.
    EXPECT_FALSE(JsonRead::Field(object, "big", small));      // 300 does not fit
    EXPECT_FALSE(JsonRead::Field(object, "neg", unsignedValue));
    EXPECT_FALSE(JsonRead::Field(object, "f", fromWholeFloat)); // 2.5
    EXPECT_EQ(errors.size(), 3u);
    // 7.0 is written as a float but has no fraction, so it counts as whole, unlike 2.5.
    EXPECT_TRUE(JsonRead::Field(object, "whole", fromWholeFloat));
    EXPECT_EQ(fromWholeFloat, 7);
    // The largest 64-bit value, 2^64 - 1, would be rounded if it passed through a double on the
    // way.
    EXPECT_TRUE(JsonRead::Value(*JsonText::Parse("18446744073709551615"), huge));
    EXPECT_EQ(huge, UINT64_MAX);
    EXPECT_EQ(small, 0);
    EXPECT_EQ(unsignedValue, 0u);
}

TEST_F(JsonReadTest, OptionalReadsNullAsEmpty) {
    std::optional<std::string> name = "old";
    EXPECT_TRUE(JsonRead::Value(Json(nullptr), name));
    EXPECT_EQ(name, std::nullopt);
    EXPECT_TRUE(JsonRead::Field(object, "s", name));
    EXPECT_EQ(name, "text");
    // A number is neither a string nor null, so the read fails and the optional keeps its text
    // instead of being emptied.
    EXPECT_FALSE(JsonRead::Field(object, "n", name));
    EXPECT_EQ(name, "text");
}
