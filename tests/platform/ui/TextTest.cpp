/*
 * Checks when a text is laid out again, how it is fitted to its rect, how tags colour its glyphs
 * and where its links are hit. Settings are changed first and the results read after scene.Step().
 * The canvas is scaled by 0.5 on this screen, so the 400 x 100 label covers 200 x 50 pixels.
 */
#include "UiScene.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

class TextTest : public testing::Test {
protected:
    UiScene scene{{540, 960}};
    Canvas& canvas = scene.MakeCanvas();
    RectTransform& rect = UiScene::MakeBox("Label", canvas.GetTransform(), {0.f, 0.f}, {400.f, 100.f});
    Text& text = rect.GetGameObject().AddComponent<Text>();
};

} // namespace

TEST_F(TextTest, LayoutIsRebuiltOnlyWhenTextSettingsOrRectChange) {
    text.SetText("LEVEL 12");
    scene.Step();
    const auto version = text.Version();
    const auto drawn = canvas.DrawList().Version();
    scene.Step(3);
    text.SetText("LEVEL 12");
    scene.Step();
    EXPECT_EQ(text.Version(), version) << "same text, same rect: nothing rebuilt";
    EXPECT_EQ(canvas.DrawList().Version(), drawn);

    rect.SetSizeDelta({500.f, 100.f});
    scene.Step();
    EXPECT_GT(text.Version(), version) << "a new rect size lays the text out again";

    // Taken again after the resize, so that the next check sees only the effect of the font size.
    const auto before = text.Version();
    text.SetFontSize(48.f);
    scene.Step();
    EXPECT_GT(text.Version(), before);
    EXPECT_FLOAT_EQ(text.ResolvedFontSize(), 48.f);
}

TEST_F(TextTest, BestFitShrinksTheTextIntoItsRect) {
    text.SetText("AVAILABLE AFTER<br>LEVEL 5");
    text.SetFontSize(60.f);
    text.SetBestFit(true, 10.f, 60.f);
    scene.Step();
    const float fitted = text.ResolvedFontSize();
    EXPECT_LT(fitted, 60.f);
    EXPECT_GE(fitted, 10.f);
    // The break tag alone gives two lines, so the fitted size must not wrap either of them
    // further.
    EXPECT_EQ(text.Layout().lineCount, 2);
    EXPECT_LE(text.Layout().size.y, 100.f);

    rect.SetSizeDelta({800.f, 300.f});
    scene.Step();
    EXPECT_GT(text.ResolvedFontSize(), fitted) << "more room, larger text";
}

TEST_F(TextTest, TaggedGlyphsKeepTheirColourAndTakeTheTextsAlpha) {
    text.SetText("a<color=#00FF00>b</color>");
    text.SetColor({1.f, 0.f, 0.f, 0.5f});
    scene.Step();
    const auto& v = canvas.DrawList().Vertices();
    // Two glyphs of four vertices each, so the second glyph starts at index 4. Alpha 0.5 becomes
    // 128 of 255.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, glm::u8vec4(255, 0, 0, 128));
    EXPECT_EQ(v[4].color, glm::u8vec4(0, 255, 0, 128));
}

TEST_F(TextTest, LinksAreFoundUnderAScreenPoint) {
    text.SetText("<link=\"privacy\">Privacy</link> and terms");
    text.SetAlignment(TextAnchor::UpperLeft);
    scene.Step();
    const auto corners = rect.WorldCorners();
    const glm::vec2 topLeft(corners[1]);
    ASSERT_NE(text.LinkAtScreenPoint(topLeft + glm::vec2(10.f, -8.f)), nullptr);
    EXPECT_EQ(*text.LinkAtScreenPoint(topLeft + glm::vec2(10.f, -8.f)), "privacy");
    // Both points are in screen pixels with y up: 190 is still inside the 200-pixel-wide label,
    // but past the link.
    EXPECT_EQ(text.LinkAtScreenPoint(topLeft + glm::vec2(190.f, -8.f)), nullptr);
}
