#include "platform/text/FontAtlas.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextShaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace stopgo::platform {
namespace {

// Laid out unwrapped on one wide line, in layout units (1 unit = 1 pixel).
class TextShapingTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(Fonts::kSystemFontFolder) + "NotoSansArabic-Regular.ttf")) {
            GTEST_SKIP() << "Debian's fonts-noto-core is not installed";
        }
    }

    const TextLayoutResult& Lay(const std::string& text, float width = 4000.f) {
        TextSettings s;
        s.fontSize = 40.f;
        s.rectSize = {width, 2000.f};
        s.wrap = true;
        layout.Build(text, s, Fonts::Default(), 1.f, result);
        return result;
    }

    StyledText Shaped(const std::string& text) {
        StyledText styled;
        RichText::Parse(text, TextStyle{}, false, styled);
        TextShaper::Shape(styled, Fonts::Default());
        return styled;
    }

    TextLayout layout;
    TextLayoutResult result;
};

TEST_F(TextShapingTest, ArabicLettersJoinAndReadRightToLeft) {
    // The same letter beh alone, and as the initial, middle and final of one word.
    const StyledText alone = Shaped("ب");
    const StyledText word = Shaped("ببب");
    ASSERT_EQ(word.chars.size(), 3u);
    EXPECT_NE(word.chars[0].glyph, alone.chars[0].glyph);
    EXPECT_NE(word.chars[0].glyph, word.chars[1].glyph);
    EXPECT_NE(word.chars[1].glyph, word.chars[2].glyph);
    for (const StyledChar& c : word.chars) {
        EXPECT_EQ(c.level, 1);
    }
    // Quads come in drawing order, left to right: the narrow alef, first in reading, is the last.
    const auto& quads = Lay("اشش").quads;
    ASSERT_EQ(quads.size(), 3u);
    const auto width = [](const TextGlyphQuad& q) { return q.max.x - q.min.x; };
    EXPECT_LT(width(quads[2]), width(quads[0]) * 0.6f);
    EXPECT_GT(quads[2].min.x, quads[0].max.x);
}

std::vector<int> Levels(const StyledText& text) {
    std::vector<int> levels;
    for (const StyledChar& c : text.chars) {
        levels.push_back(c.level);
    }
    return levels;
}

TEST_F(TextShapingTest, EachCharacterGetsTheLevelOfItsDirection) {
    // Hebrew inside a left-to-right line; Latin inside a right-to-left one (its first letter decides).
    EXPECT_EQ(Levels(Shaped("ab אבג cd")), (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Levels(Shaped("שלום Go!")), (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 1}));
    // Each paragraph decides on its own.
    EXPECT_EQ(Levels(Shaped("אב\nab")), (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST_F(TextShapingTest, DevanagariShortIVowelIsDrawnBeforeItsConsonant) {
    const StyledText shaped = Shaped("कि");
    ASSERT_EQ(shaped.chars.size(), 2u);
    const auto& quads = Lay("कि").quads;
    ASSERT_EQ(quads.size(), 2u);
    // The layout keeps HarfBuzz's order: the vowel sign's glyph first, on the left.
    EXPECT_LT(quads[0].min.x, quads[1].min.x);
    EXPECT_EQ(shaped.chars[0].cp, U'क');
}

TEST_F(TextShapingTest, ThaiBreaksAtZeroWidthSpacesAndKeepsMarksWithTheirLetters) {
    const std::string thai = "ความ\u200bเป็น\u200bส่วน\u200bตัว";
    const float oneLine = Lay(thai).size.x;
    const auto& wrapped = Lay(thai, oneLine * 0.6f);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, oneLine * 0.6f + 0.01f);
    // A word wider than the line breaks only between clusters, never between a letter and its mark.
    const StyledText shaped = Shaped("ส่วน");
    ASSERT_GE(shaped.chars.size(), 3u);
    EXPECT_TRUE(shaped.chars[0].clusterStart);
    EXPECT_FALSE(shaped.chars[1].clusterStart); // the tone mark above the first letter
}

TEST_F(TextShapingTest, LatinTextIsNotShaped) {
    StyledText styled;
    RichText::Parse("Hello", TextStyle{}, false, styled);
    EXPECT_FALSE(TextShaper::Shape(styled, Fonts::Default()));
    EXPECT_EQ(styled.chars[0].glyph, -1);
}

TEST(TextShaperOrderTest, ReversesEachRunAtOrAboveEveryOddLevel) {
    StyledText text;
    for (int level : {0, 1, 1, 2, 2, 1, 0}) {
        StyledChar c;
        c.level = static_cast<std::uint8_t>(level);
        text.chars.push_back(c);
    }
    std::vector<std::size_t> order;
    TextShaper::VisualOrder(text, 0, text.chars.size(), order);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 5, 3, 4, 2, 1, 6}));
}

} // namespace
} // namespace stopgo::platform
