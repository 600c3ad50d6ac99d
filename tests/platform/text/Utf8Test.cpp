/*
 * Checks the UTF-8 decoder on a table of valid and malformed byte strings, then checks that
 * encoding and decoding agree.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stopgo::platform::Utf8;

namespace {

// Decode moves pos itself, so the two checks on pos guard this loop: a decoder that stood still
// would never leave it, and one that overshot would run past the string.
std::u32string DecodeAll(const std::string& bytes) {
    std::u32string out;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t before = pos;
        out.push_back(Utf8::Decode(bytes, pos));
        EXPECT_GT(pos, before) << "decoding must always make progress";
        EXPECT_LE(pos, bytes.size());
    }
    return out;
}

struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

constexpr char32_t R = Utf8::kReplacement;

} // namespace

// A byte that cannot continue the sequence ends it at once and is then judged on its own, so E0 80
// 80 gives three replacements: 80 is out of range after E0. E2 82 is a proper beginning, so when
// it is cut short both bytes together give one.
TEST(Utf8, DecodesValidAndReplacesEveryMalformedSequence) {
    const std::vector<Case> cases = {
        {"ascii", "Go!", U"Go!"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x80\xA6\xF0\x9F\x98\x80", U"\u00E9\u2026\U0001F600"},
        {"stray continuation byte", "a\x80z", {U'a', R, U'z'}},
        {"overlong two-byte NUL", "\xC0\x80", {R, R}},
        {"overlong three-byte form", "\xE0\x80\x80", {R, R, R}},
        {"UTF-16 surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead byte that never starts a sequence", "\xF5\xFF", {R, R}},
        {"sequence cut by the end", "ok\xE2\x82", {U'o', U'k', R}},
        {"sequence cut by ASCII",
         "\xE2\x82"
         "A",
         {R, U'A'}},
        {"largest scalar value", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeAll(c.bytes), c.expected) << c.name;
    }
}

TEST(Utf8, AppendRoundTripsScalarsAndReplacesTheRest) {
    std::string text;
    for (char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) {
        Utf8::Append(text, cp);
    }
    EXPECT_EQ(DecodeAll(text), U"A\u00E9\u20AC\U0001F600");
    // Length counts code points, not bytes: this text takes 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(Utf8::Length(text), 4u);

    std::string bad;
    // A surrogate and a value past U+10FFFF have no UTF-8 form, so each is appended as the
    // replacement character.
    Utf8::Append(bad, 0xD800);
    Utf8::Append(bad, 0x110000);
    EXPECT_EQ(DecodeAll(bad), (std::u32string{R, R}));
}
