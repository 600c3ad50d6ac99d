/*
 * Lays out short strings with the packaged fonts and checks line counts, sizes, quads and link
 * rectangles. Many of the expected widths and heights are measured first with the same layout and
 * atlas, so they follow the font instead of being fixed numbers. In the fixture Build writes into
 * the shared result, so the checks for one text have to come before the next Build. The last two
 * tests work on atlases of their own to check glyph caching, page growth and broken font files.
 */
#include "platform/text/TextLayout.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/Fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {

class TextLayoutTest : public testing::Test {
protected:
    FontAtlas& atlas = Fonts::Default();
    TextLayout layout;
    TextLayoutResult result;

    static TextSettings Settings(glm::vec2 rect, float size = 36.f) {
        TextSettings s;
        s.fontSize = size;
        s.rectSize = rect;
        return s;
    }
    float Width(const std::string& text, float size = 36.f) {
        // The last argument is the width to wrap at; 0 turns wrapping off, so this is the width of
        // the text on one line.
        return layout.Measure(text, Settings({0.f, 0.f}, size), atlas, 0.f).x;
    }
    void Build(const std::string& text, const TextSettings& s) { layout.Build(text, s, atlas, 1.f, result); }

    glm::vec2 QuadsMin() const {
        // Starts far outside the layout so that the first quad replaces it. Without quads this
        // value comes back unchanged, so callers need text that draws something.
        glm::vec2 lo(1e9f);
        for (const auto& q : result.quads) {
            lo = glm::min(lo, q.min);
        }
        return lo;
    }
    glm::vec2 QuadsMax() const {
        glm::vec2 hi(-1e9f);
        for (const auto& q : result.quads) {
            hi = glm::max(hi, q.max);
        }
        return hi;
    }
    bool LastQuadIsEllipsis(float size = 36.f) {
        // The ellipsis is recognised by its place in the atlas. The size has to be the one the
        // text was laid out with, because it decides which baked glyph is looked up.
        const BakedGlyph& e = atlas.Glyph(FontWeight::Regular, U'\u2026', FontAtlas::BakeSize(size));
        return !result.quads.empty() && result.quads.back().uvMin == e.uvMin;
    }
};

} // namespace

TEST_F(TextLayoutTest, PackagedFontsLoad) {
    EXPECT_TRUE(atlas.Face(FontWeight::Regular).IsValid());
    EXPECT_TRUE(atlas.Face(FontWeight::Bold).IsValid());
    // A missing bold face falls back to regular, so two different objects show that bold was
    // really loaded.
    EXPECT_NE(&atlas.Face(FontWeight::Regular), &atlas.Face(FontWeight::Bold));
    // Twice the size should be twice the width; 1.9 leaves room for rounding.
    EXPECT_GT(Width("Play", 36.f), Width("Play", 18.f) * 1.9f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsWiderThanTheRect) {
    const float twoWords = Width("lorem ipsum");
    // One unit of slack lets the first two words fit, while the third has to wrap.
    Build("lorem ipsum dolor", Settings({twoWords + 1.f, 500.f}));
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_LE(result.size.x, twoWords + 1.f);

    const float fiveLetters = Width("MMMMM");
    // There is no space to break at, so twelve letters with room for five on a line split into 5 +
    // 5 + 2.
    Build("MMMMMMMMMMMM", Settings({fiveLetters + 0.5f, 500.f}));
    EXPECT_EQ(result.lineCount, 3);
    EXPECT_LE(QuadsMax().x, fiveLetters + 2.f);

    auto unwrapped = Settings({fiveLetters, 500.f});
    unwrapped.wrap = false;
    Build("MMMMMMMMMMMM", unwrapped);
    EXPECT_EQ(result.lineCount, 1);
    EXPECT_GT(result.size.x, fiveLetters * 2.f);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheRect) {
    const glm::vec2 rect(600.f, 300.f);
    auto s = Settings(rect);
    s.alignment = TextAnchor::UpperLeft;
    Build("HHH", s);
    EXPECT_NEAR(QuadsMin().x, 0.f, 4.f);
    // y grows upwards, so the top of the rect is rect.y. The tolerance is wider than for x because
    // capitals don't fill the whole line height.
    EXPECT_NEAR(QuadsMax().y, rect.y, 12.f);

    s.alignment = TextAnchor::MiddleCenter;
    Build("HHH", s);
    const glm::vec2 centre = (QuadsMin() + QuadsMax()) * 0.5f;
    EXPECT_NEAR(centre.x, rect.x * 0.5f, 3.f);
    EXPECT_NEAR(centre.y, rect.y * 0.5f, 8.f);

    s.alignment = TextAnchor::LowerRight;
    Build("HHH", s);
    EXPECT_NEAR(QuadsMax().x, rect.x, 4.f);
    EXPECT_LT(QuadsMin().y, 12.f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "Collect your daily reward before midnight";
    auto s = Settings({320.f, 90.f}, 30.f);
    s.bestFit = true;
    s.minSize = 8.f;
    s.maxSize = 80.f;
    Build(text, s);
    const float chosen = result.fontSize;
    // The size has to lie strictly between the limits; at a limit the checks below would say
    // nothing about the search.
    ASSERT_GT(chosen, 8.f);
    ASSERT_LT(chosen, 80.f);
    const auto measureAt = [&](float size) {
        // Wraps at the width of the rect, 320, so the measured height is that of the text as it is
        // laid out in the rect.
        return layout.Measure(text, Settings({0.f, 0.f}, size), atlas, 320.f);
    };
    EXPECT_LE(measureAt(chosen).y, 90.f);
    // The chosen size fits and one unit more does not, so it is the largest to within one unit.
    EXPECT_GT(measureAt(chosen + 1.f).y, 90.f);
    EXPECT_LE(result.size.y, 90.f);

    s.rectSize = {10.f, 5.f};
    Build(text, s);
    EXPECT_FLOAT_EQ(result.fontSize, 8.f) << "nothing fits: the smallest size";
}

TEST_F(TextLayoutTest, TruncateAndEllipsisDropWhatDoesNotFit) {
    const float lineHeight = layout.Measure("X", Settings({0.f, 0.f}), atlas, 0.f).y;
    // Room for two and a half lines: the half left over must not be used for a third.
    auto s = Settings({400.f, lineHeight * 2.5f});
    Build("one\ntwo\nthree\nfour", s);
    EXPECT_EQ(result.lineCount, 4) << "overflow draws every line";
    EXPECT_FALSE(result.truncated);

    s.overflow = TextOverflow::Truncate;
    Build("one\ntwo\nthree\nfour", s);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_TRUE(result.truncated);
    EXPECT_FALSE(LastQuadIsEllipsis());

    s.overflow = TextOverflow::Ellipsis;
    Build("one\ntwo\nthree\nfour", s);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_TRUE(LastQuadIsEllipsis());

    // With wrapping off the text is too wide rather than too tall, so the cut comes from the
    // width, and the ellipsis itself has to fit into the 200 units too.
    auto line = Settings({200.f, 100.f});
    line.wrap = false;
    line.overflow = TextOverflow::Ellipsis;
    Build("The quick brown fox jumps over the lazy dog", line);
    EXPECT_TRUE(result.truncated);
    EXPECT_TRUE(LastQuadIsEllipsis());
    EXPECT_LE(result.size.x, 200.f);
    EXPECT_LE(QuadsMax().x, 202.f);
}

TEST_F(TextLayoutTest, ReportsLinkRectsForHitTesting) {
    auto s = Settings({1000.f, 100.f});
    Build("Read <link=\"terms\">the terms</link> now", s);
    ASSERT_EQ(result.links, std::vector<std::string>{"terms"});
    ASSERT_EQ(result.linkRects.size(), 1u);
    const float before = Width("Read ");
    const float link = Width("the terms");
    // y counts from the bottom, so this is 20 units below the top of the rect, inside the only
    // line.
    const float y = 100.f - 20.f;
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(result.LinkAt({before + link * 0.5f, y}), nullptr);
    EXPECT_EQ(*result.LinkAt({before + link * 0.5f, y}), "terms");
    EXPECT_EQ(result.LinkAt({before * 0.5f, y}), nullptr);
    // The width of a space and two letters past the link lands inside the last word.
    EXPECT_EQ(result.LinkAt({before + link + Width(" no"), y}), nullptr);
}

TEST_F(TextLayoutTest, KernsPairsAndMixesSizesOnALine) {
    // Half a unit of margin keeps a rounding difference from passing as kerning.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
    const float plain = layout.Measure("Bb", Settings({0.f, 0.f}), atlas, 0.f).y;
    const float mixed = layout.Measure("<size=72>B</size>b", Settings({0.f, 0.f}), atlas, 0.f).y;
    // 72 is twice the base size of 36, and the largest size on the line sets its height.
    EXPECT_NEAR(mixed, plain * 2.f, 1.f);
}

TEST_F(TextLayoutTest, EmptyTextLaysOutNothing) {
    Build("", Settings({100.f, 100.f}));
    EXPECT_TRUE(result.quads.empty());
    EXPECT_EQ(result.size, glm::vec2(0.f));
}

TEST(FontAtlas, BakesEachGlyphOnceAndOpensPagesWhenFull) {
    const auto bytes = Fonts::ReadFontFile(Fonts::kRegularPath);
    ASSERT_TRUE(bytes);
    // A page of 128 pixels is too small for all the letters at size 40, which forces further
    // pages.
    FontAtlas atlas(128);
    ASSERT_TRUE(atlas.LoadFace(FontWeight::Regular, *bytes, "regular"));

    // Kept by value, so the comparisons below use the glyph as it was on the first call.
    const BakedGlyph first = atlas.Glyph(FontWeight::Regular, U'g', 40);
    const auto version = atlas.Version();
    const BakedGlyph again = atlas.Glyph(FontWeight::Regular, U'g', 40);
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_EQ(atlas.Version(), version) << "a cached glyph changes no pixels";
    EXPECT_TRUE(atlas.Glyph(FontWeight::Regular, U' ', 40).empty) << "a space has no bitmap";

    // The range also covers the six signs between Z and a, 58 characters in all.
    for (char32_t cp = U'A'; cp <= U'z'; ++cp) {
        const BakedGlyph& g = atlas.Glyph(FontWeight::Regular, cp, 40);
        EXPECT_GE(g.uvMin.x, 0.f);
        EXPECT_LE(g.uvMax.y, 1.f);
    }
    EXPECT_GT(atlas.PageCount(), 1);
    const auto& page = atlas.Page(0);
    // Looks for strong coverage in the first page, which a page left blank would not have.
    EXPECT_TRUE(std::any_of(page.pixels.begin(), page.pixels.end(), [](auto p) { return p > 128; }));
    EXPECT_TRUE(atlas.Glyph(FontWeight::Bold, U'g', 40).uvMin == first.uvMin)
        << "a missing bold face uses regular";
}

TEST(FontAtlas, RefusesBrokenFontFilesAndDrawsNothingFromThem) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    const auto bytes = Fonts::ReadFontFile(Fonts::kRegularPath);
    ASSERT_TRUE(bytes);
    // Three kinds of damage: a file cut short, 5000 equal bytes, and a header with nearly nothing
    // behind it. Each one has to log exactly one error.
    std::string cut = bytes->substr(0, 2000);
    std::string garbage(5000, '\x7f');
    std::string badTables = bytes->substr(0, 64); // directory claims tables far past the end

    for (const std::string* broken : {&cut, &garbage, &badTables}) {
        FontFace face;
        EXPECT_FALSE(face.Load(*broken, "broken.ttf"));
        EXPECT_FALSE(face.IsValid());
    }
    EXPECT_EQ(errors.size(), 3u);

    FontAtlas atlas;
    // The load fails, which leaves the atlas without a usable face for the layout that follows.
    atlas.LoadFace(FontWeight::Regular, garbage, "garbage.ttf");
    TextLayout layout;
    TextLayoutResult result;
    TextSettings s;
    s.rectSize = {100.f, 100.f};
    layout.Build("Hello", s, atlas, 1.f, result);
    EXPECT_TRUE(result.quads.empty());

    // Drops the errors logged so far, so that only those for the missing files are counted.
    errors.clear();
    Resources::SetRoot("/nonexistent-stopgo-assets");
    // Default is asked again after the root has changed, and has to try both faces there instead
    // of handing back ones loaded before.
    layout.Build("Hello", s, Fonts::Default(), 1.f, result);
    EXPECT_TRUE(result.quads.empty());
    EXPECT_EQ(errors.size(), 2u) << "both missing faces are named";
    // The sink refers to the local errors list, so it is taken out before that list goes out of
    // scope.
    Log::SetSink({});
}
