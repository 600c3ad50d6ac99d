/*
 * Parses short marked-up strings and checks both halves of the result: the characters that remain
 * and the style of each. A StyledText keeps its styles in a separate list and each character holds
 * an index into it, so the tests look styles up by character position through StyleAt. Markup that
 * can't be understood has to come through as ordinary text.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {

std::u32string Chars(const StyledText& t) {
    std::u32string s;
    for (const auto& c : t.chars) {
        s.push_back(c.cp);
    }
    return s;
}

// The position counts parsed characters, not bytes of the source, and has to be below the number
// of characters because nothing checks it.
const TextStyle& StyleAt(const StyledText& t, std::size_t i) {
    return t.styles[t.chars[i].style];
}

StyledText Parse(const std::string& text, bool markup = true) {
    StyledText out;
    TextStyle base;
    // The fixed base gives percentages a known answer: 50% of 40 is 20.
    base.size = 40.f;
    RichText::Parse(text, base, markup, out);
    return out;
}

} // namespace

TEST(RichText, TagsStyleTheCharactersTheyEnclose) {
    const auto t = Parse("a<b>b</b><color=#FF000080>c</color><size=20>d</size><size=50%>e</size>"
                         "<link=\"shop\">f</link><COLOR=red>g</color>h");
    ASSERT_EQ(Chars(t), U"abcdefgh");
    EXPECT_EQ(StyleAt(t, 0).weight, FontWeight::Regular);
    EXPECT_EQ(StyleAt(t, 1).weight, FontWeight::Bold);
    // Eight hex digits carry the alpha last: 80 is 128, so the alpha is 128 / 255.
    EXPECT_EQ(StyleAt(t, 2).color, glm::vec4(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_TRUE(StyleAt(t, 2).customColor);
    EXPECT_FLOAT_EQ(StyleAt(t, 3).size, 20.f);
    EXPECT_FLOAT_EQ(StyleAt(t, 4).size, 20.f) << "a percentage is of the base size";
    ASSERT_EQ(t.links, std::vector<std::string>{"shop"});
    // A style holds the index of its link in the links list, not the name.
    EXPECT_EQ(StyleAt(t, 5).link, 0);
    EXPECT_EQ(StyleAt(t, 6).color, glm::vec4(1.f, 0.f, 0.f, 1.f)) << "tag names are case-insensitive";
    EXPECT_EQ(StyleAt(t, 7), StyleAt(t, 0)) << "closing tags restore the base style";
}

TEST(RichText, NestedTagsCloseInnermostFirstAndBrBreaksTheLine) {
    const auto t = Parse("<color=blue>x<color=#00FF00>y</color>z</color><br>w<br/>v");
    ASSERT_EQ(Chars(t), U"xyz\nw\nv");
    EXPECT_EQ(StyleAt(t, 0).color, glm::vec4(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(StyleAt(t, 1).color, glm::vec4(0.f, 1.f, 0.f, 1.f));
    // The first closing tag ends only the green, so z goes back to blue and not to the base
    // colour.
    EXPECT_EQ(StyleAt(t, 2).color, glm::vec4(0.f, 0.f, 1.f, 1.f));
}

TEST(RichText, BadMarkupIsShownAsWritten) {
    // Each row holds the source and what is shown. A closing tag with nothing open stays as text,
    // which is why the first row keeps its closing tag after the opening one is refused. In the
    // row with doubled brackets the inner tags are valid and vanish, leaving just the outer
    // brackets.
    const std::vector<std::pair<std::string, std::u32string>> cases = {
        {"<color=#GGHHII>x</color>", U"<color=#GGHHII>x</color>"},
        {"<color=#12345>x", U"<color=#12345>x"},
        {"<color=>x", U"<color=>x"},
        {"<color=notacolour>x", U"<color=notacolour>x"},
        {"</b>x", U"</b>x"},
        {"x</color>", U"x</color>"},
        {"<size=-4>x", U"<size=-4>x"},
        {"<size=big>x", U"<size=big>x"},
        {"<link=>x", U"<link=>x"},
        {"<i>x</i>", U"<i>x</i>"},
        {"1 < 2 and 3 > 2", U"1 < 2 and 3 > 2"},
        {"<b", U"<b"},
        {"<<b>>", U"<>"},
        {"<", U"<"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Chars(Parse(text)), shown) << text;
    }
    EXPECT_EQ(Chars(Parse("<b>x</b>", false)), U"<b>x</b>") << "markup off shows tags as text";
}

TEST(RichText, InvalidBytesReadAsReplacementCharacters) {
    // FF can't occur in UTF-8, and C3 needs a second byte. The closing tag comes where that byte
    // should be and must not be swallowed with it.
    const auto t = Parse("a\xFF<b>\xC3</b>");
    EXPECT_EQ(Chars(t), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(StyleAt(t, 2).weight, FontWeight::Bold);
}

TEST(RichText, ParsesHexAndNamedColours) {
    // 33 in hex is 51, and 51 / 255 is 0.2. Six digits leave the alpha at 1.
    EXPECT_EQ(RichText::ParseColor("#336699"), glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(RichText::ParseColor("#33669900"), glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
    EXPECT_EQ(RichText::ParseColor("Orange"), glm::vec4(1.f, 165.f / 255.f, 0.f, 1.f));
    // Four digits and an empty string give no colour at all rather than a default one.
    EXPECT_FALSE(RichText::ParseColor("#3366"));
    EXPECT_FALSE(RichText::ParseColor(""));
}
