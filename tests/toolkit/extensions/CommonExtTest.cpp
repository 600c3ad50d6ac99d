/*
 * Checks the text, path, number and list helpers of CommonExt. The helpers with many edge cases
 * run from tables: each row holds the arguments and the expected result, and one parameterised
 * test body compares them. The remaining helpers have plain tests with their cases written inline.
 */
#include "toolkit/extensions/CommonExt.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/random/CRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using toolkit::CommonExt;
using MatchCase = toolkit::CommonExt::MatchCase;

namespace {
// One row of the replacement table. The name becomes part of the test's name, so it must be unique
// in the table and hold no spaces or punctuation.
struct ReplaceCase {
    const char* name;
    const char* text;
    const char* word;
    const char* replacement;
    MatchCase matchCase;
    const char* expected;
};
class CommonExtReplaceWholeWord : public testing::TestWithParam<ReplaceCase> {};

// One row of the path table; exclude is the number of segments to drop after the matched part.
struct PathCase {
    const char* path;
    const char* part;
    int exclude;
    const char* expected;
};
class CommonExtRightPartOfPath : public testing::TestWithParam<PathCase> {};

// One row of the truncation table; digits counts decimal places, and a negative count cuts to the
// left of the decimal point.
struct TruncateCase {
    float value;
    int digits;
    float expected;
};
class CommonExtTruncate : public testing::TestWithParam<TruncateCase> {};
} // namespace

TEST_P(CommonExtReplaceWholeWord, Replaces) {
    const auto& c = GetParam();
    EXPECT_EQ(CommonExt::ReplaceWholeWord(c.text, c.word, c.replacement, c.matchCase), c.expected);
}

// A match needs a boundary on both sides, so "coins" stays while "(coin)" changes. Both the word
// and the replacement are literal text: the dot in "1.5" does not match the 0 in "105", and "$1"
// is not expanded. A word between sprite tags is left alone, and an opening tag before it or a
// closing tag after it is enough for that, but a sprite pair that has already closed protects
// nothing behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonExtReplaceWholeWord,
    testing::Values(
        ReplaceCase{"WholeWordsOnly", "coin coins coinage coin", "coin", "gem", MatchCase::Sensitive,
                    "gem coins coinage gem"},
        ReplaceCase{"PunctuationBounds", "(coin), coin.", "coin", "gem", MatchCase::Sensitive, "(gem), gem."},
        ReplaceCase{"WordIsLiteral", "pay 1.5 or 105", "1.5", "X", MatchCase::Sensitive, "pay X or 105"},
        ReplaceCase{"ReplacementIsLiteral", "win coin", "coin", "$1 \\0", MatchCase::Sensitive, "win $1 \\0"},
        ReplaceCase{"CaseSensitive", "Coin coin", "coin", "gem", MatchCase::Sensitive, "Coin gem"},
        ReplaceCase{"IgnoreCase", "Coin COIN coin", "coin", "gem", MatchCase::Ignore, "gem gem gem"},
        ReplaceCase{"InsideASpriteTagStays", "<sprite>coin</sprite> coin", "coin", "gem",
                    MatchCase::Sensitive, "<sprite>coin</sprite> gem"},
        ReplaceCase{"SpriteTagWithOtherWords", "<sprite>big coin icon</sprite>", "coin", "gem",
                    MatchCase::Sensitive, "<sprite>big coin icon</sprite>"},
        ReplaceCase{"RightAfterASpriteTag", "<sprite>x</sprite>coin", "coin", "gem", MatchCase::Sensitive,
                    "<sprite>x</sprite>gem"},
        ReplaceCase{"OtherTagsDoNotProtect", "<b>coin</b>", "coin", "gem", MatchCase::Sensitive,
                    "<b>gem</b>"},
        ReplaceCase{"AfterAnOpeningTagAlone", "<sprite>coin", "coin", "gem", MatchCase::Sensitive,
                    "<sprite>coin"},
        ReplaceCase{"BeforeAClosingTagAlone", "coin</sprite>", "coin", "gem", MatchCase::Sensitive,
                    "coin</sprite>"},
        ReplaceCase{"SpriteTagIgnoringCase", "<SPRITE>coin</SPRITE>", "coin", "gem", MatchCase::Ignore,
                    "<SPRITE>coin</SPRITE>"},
        ReplaceCase{"NonAsciiLettersAreWordCharacters", "écoin coin", "coin", "gem", MatchCase::Sensitive,
                    "écoin gem"},
        ReplaceCase{"EmptyWordChangesNothing", "coin", "", "gem", MatchCase::Sensitive, "coin"},
        ReplaceCase{"EmptyText", "", "coin", "gem", MatchCase::Sensitive, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CommonExtRightPartOfPath, TakesTheSegmentsAfterThePart) {
    const auto& c = GetParam();
    EXPECT_EQ(CommonExt::GetRightPartOfPath(c.path, c.part, c.exclude), c.expected);
}

// The part must equal a whole segment, so "Level" finds nothing and gives an empty string. The
// first match counts: "a" in "a/b/a/c" leaves "b/a/c". With exclude 1, "Normal/Level_1" loses its
// first segment and leaves "Level_1"; dropping more segments than there are gives an empty string,
// and a negative exclude drops none.
INSTANTIATE_TEST_SUITE_P(Cases, CommonExtRightPartOfPath,
                         testing::Values(PathCase{"Assets/Levels/Normal/Level_1", "Levels", 0,
                                                  "Normal/Level_1"},
                                         PathCase{"Assets/Levels/Normal/Level_1", "Levels", 1, "Level_1"},
                                         PathCase{"Assets/Levels/Normal/Level_1", "Levels", 5, ""},
                                         PathCase{"Assets/Levels/Normal/Level_1", "Level", 0, ""},
                                         PathCase{"a/b/a/c", "a", 0, "b/a/c"}, PathCase{"a/b", "b", 0, ""},
                                         PathCase{"a/b/c", "a", -2, "b/c"}));

TEST_P(CommonExtTruncate, CutsTowardZero) {
    const auto& c = GetParam();
    // Compared exactly, so the result must be the very float that the expected literal gives.
    EXPECT_EQ(CommonExt::Truncate(c.value, c.digits), c.expected);
}

// Cutting goes toward zero, so -1.239 becomes -1.23 and not -1.24. The 0.29 row matters because
// the nearest float lies slightly below 0.29, and a careless cut after scaling by 100 could yield
// 0.28. With -1 digits the units go too: 123.456 becomes 120.
INSTANTIATE_TEST_SUITE_P(Cases, CommonExtTruncate,
                         testing::Values(TruncateCase{1.239f, 2, 1.23f}, TruncateCase{-1.239f, 2, -1.23f},
                                         TruncateCase{0.29f, 2, 0.29f}, TruncateCase{1.9f, 0, 1.f},
                                         TruncateCase{-1.9f, 0, -1.f}, TruncateCase{5.f, 3, 5.f},
                                         TruncateCase{123.456f, -1, 120.f}));

TEST(CommonExt, FirstCharacterCase) {
    EXPECT_EQ(CommonExt::ToLowerFirstChar("Coins"), "coins");
    EXPECT_EQ(CommonExt::ToLowerFirstChar("coins"), "coins");
    EXPECT_EQ(CommonExt::ToUpperFirstChar("coins"), "Coins");
    // A first character without an upper case form is left as it is, and empty text stays empty.
    EXPECT_EQ(CommonExt::ToUpperFirstChar("1st"), "1st");
    EXPECT_EQ(CommonExt::ToUpperFirstChar(""), "");
}

TEST(CommonExt, LettersAndEmptiness) {
    EXPECT_TRUE(CommonExt::IsAllLetters("abcXYZ"));
    EXPECT_FALSE(CommonExt::IsAllLetters("abc1"));
    EXPECT_FALSE(CommonExt::IsAllLetters("a b"));
    // Empty text holds no character that fails the check, so it counts as all letters.
    EXPECT_TRUE(CommonExt::IsAllLetters(""));
    EXPECT_TRUE(CommonExt::NullEmpty(""));
    // A single space is content, not emptiness.
    EXPECT_FALSE(CommonExt::NullEmpty(" "));
}

// The range is half open: the lower bound may occur, the upper may not. The fixed seed makes each
// run draw the same 200 values.
TEST(CommonExt, NextDoubleStaysInItsRange) {
    toolkit::CRandom random(5);
    for (int i = 0; i < 200; ++i) {
        const double value = CommonExt::NextDouble(random, -2.0, 3.0);
        EXPECT_GE(value, -2.0);
        EXPECT_LT(value, 3.0);
    }
}

TEST(CommonExt, RemoveDuplicatesKeepsTheFirstInOrder) {
    int a = 0;
    int b = 0;
    std::vector<int*> list{&a, nullptr, &b, &a, nullptr, &b};
    // With false, null is treated like another value, so its first occurrence stays; with true,
    // the call below removes that one as well.
    CommonExt::RemoveDuplicates(list, false);
    EXPECT_EQ(list, (std::vector<int*>{&a, nullptr, &b}));
    CommonExt::RemoveDuplicates(list, true);
    EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
    std::vector<int> numbers{3, 1, 3, 2, 1};
    CommonExt::RemoveDuplicates(numbers, true);
    // The second 3 and the second 1 go, and the survivors keep their order without being sorted.
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2}));
}

TEST(CommonExt, RemoveNullEntriesDropsNullPointersAndDestroyedObjects) {
    auto& kept = platform::GameObject::Create("kept");
    auto& doomed = platform::GameObject::Create("doomed");
    std::vector<platform::Ref<platform::GameObject>> refs{kept, doomed, {}};
    platform::SceneManager::Destroy(&doomed);
    // No engine runs in this test, so the end of the frame is called by hand to complete the
    // destruction before the references are checked.
    platform::SceneManager::EndOfFrame();
    // Of the three references one is live, one points to the destroyed object and one was empty
    // from the start, so a single entry remains. The return value tells whether anything was
    // removed, which is why the second call gives false.
    EXPECT_TRUE(CommonExt::RemoveNullEntries(refs));
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].Get(), &kept);
    EXPECT_FALSE(CommonExt::RemoveNullEntries(refs));

    int value = 0;
    std::vector<int*> pointers{nullptr, &value, nullptr};
    EXPECT_TRUE(CommonExt::RemoveNullEntries(pointers));
    EXPECT_EQ(pointers, std::vector<int*>{&value});
}
