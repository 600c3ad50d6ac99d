/*
 * Pins down the text layer under the records: how values are escaped and printed, what the parser
 * accepts, and how deep a document may nest. Parse returns an empty optional for text it refuses,
 * while Write copes with any value here by substituting what JSON cannot carry. Most checks
 * compare exact text, so a change in formatting shows at once.
 */
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

TEST(JsonText, StringsAreEscapedAndInvalidUtf8BecomesReplacementCharacters) {
    // Invalid bytes are replaced one for one: E2 82 gives two replacement characters and F4 90 80
    // 80 gives four. The length 6 is needed because the string would otherwise end at its NUL, and
    // "a\xFF" "b" is split because b would be read as a further hex digit.
    const struct {
        std::string raw;
        std::string written;
    } cases[] = {
        {"plain", R"("plain")"},
        {"quote\" back\\slash /", R"("quote\" back\\slash /")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("nul\0\x01\x1f", 6), R"("nul\u0000\u0001\u001f")"},
        {"\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80\""}, // kept as is
        {"a\xFF" "b", R"("a\ufffdb")"},
        {"\xC0\x80", R"("\ufffd\ufffd")"},             // overlong NUL
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},   // surrogate
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"}, // above U+10FFFF
        {"\xE2\x82", R"("\ufffd\ufffd")"},             // cut short at the end
    };
    for (const auto& c : cases) {
        const std::string text = JsonText::Write(Json(c.raw));
        EXPECT_EQ(text, c.written);
        EXPECT_TRUE(JsonText::Parse(text).has_value()) << text;
    }
    Json object = Json::object();
    // Keys go through the same repair as string values.
    object["k\xFF"] = 1;
    EXPECT_EQ(JsonText::Write(object), R"({"k\ufffd":1})");
}

TEST(JsonText, NumbersKeepTheirKindAndFullRange) {
    // The first two are the largest unsigned and the smallest signed 64-bit integer; passing
    // through a double would round the first to 18446744073709551616. 2.0 must stay a fraction and
    // not become 2.
    const auto parsed = JsonText::Parse(R"([18446744073709551615,-9223372036854775808,0,2.0,-0.0,1e300,0.5])");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(JsonText::Write(*parsed), R"([18446744073709551615,-9223372036854775808,0,2.0,-0.0,1e+300,0.5])");
    EXPECT_EQ(JsonText::Write(Json(true)), "true");
    EXPECT_EQ(JsonText::Write(Json(nullptr)), "null");
}

TEST(JsonText, ParseRefusesIncompleteOrExtendedJson) {
    for (const char* bad : {"", " ", "{", "{\"a\":}", "[1,]", "{'a':1}", "// c\n{}", "1 2", "{\"a\":1}x"}) {
        EXPECT_FALSE(JsonText::Parse(bad).has_value()) << bad;
    }
    const auto good = JsonText::Parse(" {\"b\":1,\"a\":[true,null]} ");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(JsonText::Write(*good), R"({"b":1,"a":[true,null]})"); // insertion order kept
}

TEST(JsonText, DocumentsNestedPastTheLimitAreRefusedBeforeAnyValueIsBuilt) {
    const auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) +
               std::string(static_cast<std::size_t>(depth), close);
    };
    // The limit itself is still accepted and one level more is refused, which fixes the boundary
    // exactly.
    EXPECT_TRUE(JsonText::Parse(nested(JsonText::kMaxDepth, '[', ']')).has_value());
    EXPECT_FALSE(JsonText::Parse(nested(JsonText::kMaxDepth + 1, '[', ']')).has_value());
    EXPECT_FALSE(JsonText::Parse(nested(200000, '[', ']')).has_value());
    EXPECT_FALSE(JsonText::Parse(std::string(200000, '[')).has_value());
    std::string objects;
    for (int i = 0; i < 200000; ++i) {
        objects += "{\"a\":";
    }
    EXPECT_FALSE(JsonText::Parse(objects + "1" + std::string(200000, '}')).has_value());
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string inString = "[\"\\\"" + std::string(1000, '[') + "\"]";
    EXPECT_TRUE(JsonText::Parse(inString).has_value());
}

TEST(JsonText, ValuesNestedTooDeepAreWrittenAsNullWithAnError) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Json deep = Json::array();
    // One empty array wrapped 299 times makes 300 levels. The writer keeps 257 of them and puts a
    // single null, with a single error, in place of all the rest.
    for (int i = 0; i < 299; ++i) {
        deep = Json::array({std::move(deep)});
    }
    const std::string text = JsonText::Write(deep);
    EXPECT_EQ(text, std::string(257, '[') + "null" + std::string(257, ']'));
    EXPECT_EQ(errors.size(), 1u);
}
