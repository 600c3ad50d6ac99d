/*
 * Builds small canvases, steps a frame and inspects the resulting draw list: its commands,
 * vertices, clip rectangles and version. The screen is half the reference size, so a length in
 * canvas units becomes half as many pixels, and the canvas centre lies at pixel (270, 480).
 * Expected positions and areas are worked out by hand from those two facts. A change to a widget
 * shows in the list only after the next step, so the canvas tests step before they look again.
 */
#include "UiScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScreenFade.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleBurst.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

class DrawListTest : public testing::Test {
protected:
    UiScene scene{{540, 960}}; // canvas scale 0.5
    Canvas& canvas = scene.MakeCanvas();

    Image& MakeImage(Transform& parent, const char* name, glm::vec2 position, glm::vec2 size) {
        return UiScene::MakeBox(name, parent, position, size).GetGameObject().AddComponent<Image>();
    }
    const UiDrawList& List() const { return canvas.DrawList(); }

    // Triangle area covered, in screen pixels.
    float Area() const {
        const auto& v = List().Vertices();
        const auto& idx = List().Indices();
        float area = 0.f;
        // Takes three indices at a time; the bound i + 2 also makes an empty list give an area of
        // 0.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec2 a = v[idx[i]].position;
            const glm::vec2 b = v[idx[i + 1]].position;
            const glm::vec2 c = v[idx[i + 2]].position;
            // Half the absolute cross product of two edges is the triangle's area, whatever its
            // winding. Overlapping triangles count twice, so a match also shows that the geometry
            // does not overlap itself.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

} // namespace

TEST_F(DrawListTest, GraphicsBatchBySiblingOrderIntoScreenPixelGeometry) {
    auto& back = MakeImage(canvas.GetTransform(), "Back", {0.f, 0.f}, {200.f, 100.f});
    back.SetColor({1.f, 0.f, 0.f, 1.f});
    MakeImage(canvas.GetTransform(), "Icon", {300.f, 0.f}, {100.f, 100.f}).SetSprite("Coin");
    auto& label = UiScene::MakeBox("Label", canvas.GetTransform(), {0.f, 300.f}, {400.f, 100.f});
    label.GetGameObject().AddComponent<Text>().SetText("Hi");
    MakeImage(canvas.GetTransform(), "Front", {0.f, -300.f}, {100.f, 100.f});
    scene.Step();

    const auto& commands = List().Commands();
    ASSERT_EQ(commands.size(), 3u) << "images, text, image";
    EXPECT_EQ(commands[0].texture.kind, UiTextureKind::Sprites);
    // Back and Icon share one command: two quads of six indices each. The text between them and
    // Front breaks the batch, so Front needs a command of its own although it uses the same
    // texture kind.
    EXPECT_EQ(commands[0].indexCount, 12u);
    EXPECT_EQ(commands[1].texture.kind, UiTextureKind::Font);
    EXPECT_EQ(commands[1].indexCount, 12u) << "two glyph quads";
    EXPECT_EQ(commands[2].texture.kind, UiTextureKind::Sprites);
    EXPECT_FALSE(commands[0].clip.enabled);

    const auto& v = List().Vertices();
    // Back is 200 by 100 units, so 100 by 50 pixels around (270, 480): its corners are (220, 455)
    // and (320, 505), the latter being vertex 2.
    EXPECT_EQ(v[0].position, glm::vec2(270.f - 50.f, 480.f - 25.f)) << "bottom-left of Back in pixels";
    EXPECT_EQ(v[2].position, glm::vec2(270.f + 50.f, 480.f + 25.f));
    EXPECT_EQ(v[0].color, glm::u8vec4(255, 0, 0, 255));
    const Sprite* coin = SpriteAtlas::Find("Coin");
    ASSERT_NE(coin, nullptr);
    // Back owns vertices 0 to 3, so vertex 5 is the second corner of the icon's quad.
    EXPECT_EQ(v[5].uv, coin->uvMin) << "the icon's top-left corner samples the sprite's top-left";
}

TEST_F(DrawListTest, AnUnchangedCanvasKeepsItsDrawList) {
    auto& image = MakeImage(canvas.GetTransform(), "Image", {0.f, 0.f}, {100.f, 100.f});
    scene.Step();
    // Later checks are relative to this version, so the number of rebuilds during setup does not
    // matter.
    const auto version = List().Version();
    scene.Step(3);
    EXPECT_EQ(List().Version(), version);

    image.SetColor({0.f, 1.f, 0.f, 1.f});
    scene.Step();
    EXPECT_EQ(List().Version(), version + 1);
    image.GetTransform().SetLocalEulerAngles({0.f, 0.f, 10.f});
    scene.Step();
    EXPECT_EQ(List().Version(), version + 2);
    // Hiding the only image is a change too: the version rises by one more even though the new
    // list is empty.
    image.GetGameObject().SetActive(false);
    scene.Step();
    EXPECT_EQ(List().Version(), version + 3);
    EXPECT_TRUE(List().Empty());
}

TEST_F(DrawListTest, MasksClipAndCullAndGroupsFade) {
    auto& viewport = UiScene::MakeBox("Viewport", canvas.GetTransform(), {0.f, 0.f}, {200.f, 200.f});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    // Wider than the mask, but it still gives one whole quad: the command's clip rectangle trims
    // it, not the vertices.
    MakeImage(viewport.GetTransform(), "Inside", {0.f, 0.f}, {300.f, 50.f});
    // Its centre is 500 pixels above the mask's, far outside the 100 pixel square, so it adds no
    // vertices.
    MakeImage(viewport.GetTransform(), "Outside", {0.f, 1000.f}, {100.f, 100.f});
    auto& group = viewport.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    scene.Step();

    ASSERT_EQ(List().Commands().size(), 1u);
    const auto& clip = List().Commands()[0].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_EQ(clip.rect, (UiRect{270.f - 50.f, 480.f - 50.f, 100.f, 100.f}));
    EXPECT_EQ(List().Vertices().size(), 4u) << "the image outside the mask is culled";
    // Half alpha is 127.5 out of 255, which rounds up to 128.
    EXPECT_EQ(List().Vertices()[0].color.w, 128);

    group.SetAlpha(0.f);
    scene.Step();
    EXPECT_TRUE(List().Empty());
}

TEST_F(DrawListTest, FilledImagesCoverTheirFillAmount) {
    auto& image = MakeImage(canvas.GetTransform(), "Ring", {0.f, 0.f}, {200.f, 200.f});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::RadialTop);
    image.SetFillClockwise(true);
    // The 200 by 200 unit box covers 100 by 100 pixels, so a quarter fill should cover 2500 of
    // them.
    const float full = 100.f * 100.f;

    image.SetFillAmount(0.25f);
    scene.Step();
    EXPECT_NEAR(Area(), full * 0.25f, 0.5f);
    for (const auto& vertex : List().Vertices()) {
        EXPECT_GE(vertex.position.x, 270.f - 1e-3f) << "a quarter clockwise from the top is the top-right";
        EXPECT_GE(vertex.position.y, 480.f - 1e-3f);
    }
    image.SetFillAmount(0.5f);
    scene.Step();
    EXPECT_NEAR(Area(), full * 0.5f, 0.5f);
    image.SetFillAmount(0.f);
    scene.Step();
    EXPECT_TRUE(List().Empty());

    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Right);
    image.SetFillAmount(0.3f);
    scene.Step();
    EXPECT_NEAR(Area(), full * 0.3f, 0.5f);
    // The box spans x 220 to 320. Filling 30% from the right keeps the last 30 pixels, so the left
    // edge of the fill is at 290.
    EXPECT_NEAR(List().Vertices()[0].position.x, 320.f - 30.f, 1e-3f);
}

TEST_F(DrawListTest, RoundedSlicedAndParticleGeometry) {
    auto& rounded = MakeImage(canvas.GetTransform(), "Rounded", {0.f, 0.f}, {200.f, 100.f});
    rounded.SetCornerRadius(20.f);
    rounded.SetOutlineWidth(4.f);
    scene.Step();
    const float r = 10.f; // pixels
    // Each rounded corner loses a square of side r less a quarter circle, so four lose (4 - pi) *
    // r * r, about 86 of 5000 pixels. The 1% tolerance is about 49, so a plain rectangle would
    // fail the check.
    const float expected = 100.f * 50.f - (4.f - 3.14159265f) * r * r;
    EXPECT_NEAR(Area(), expected, expected * 0.01f) << "corners cut away";
    for (const auto& vertex : List().Vertices()) {
        EXPECT_NE(vertex.position, glm::vec2(220.f, 455.f)) << "no vertex at the square corner";
    }

    rounded.SetCornerRadius(0.f);
    rounded.SetOutlineWidth(0.f);
    rounded.SetSprite("RoundedRect");
    rounded.SetType(ImageType::Sliced);
    scene.Step();
    // Nine separate quads of four vertices each; corners are not shared between slices.
    EXPECT_EQ(List().Vertices().size(), 36u) << "nine slices";
    EXPECT_NEAR(Area(), 100.f * 50.f, 0.01f);

    auto& burst = UiScene::MakeBox("Burst", canvas.GetTransform(), {0.f, 0.f}, {0.f, 0.f})
                      .GetGameObject()
                      .AddComponent<UiParticleBurst>();
    burst.Emit(10);
    EXPECT_EQ(burst.AliveCount(), 10);
    scene.Step();
    // The sliced image is still in the list with its 36 vertices, and ten particles add a quad of
    // four each.
    EXPECT_EQ(List().Vertices().size(), 36u + 40u);
    // Ninety more frames are enough for every emitted particle to die.
    scene.Step(90);
    EXPECT_EQ(burst.AliveCount(), 0);
}

TEST_F(DrawListTest, ScreenFadeCoversTheScreen) {
    EXPECT_TRUE(ScreenFade::DrawList().Empty());
    ScreenFade::SetColor({0.f, 0.f, 0.f, 1.f});
    ScreenFade::SetAlpha(0.5f);
    const auto& list = ScreenFade::DrawList();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Vertex 2 is the far corner of the quad, so it must equal the screen size given to the
    // fixture's scene.
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(540.f, 960.f));
    EXPECT_EQ(list.Vertices()[0].color, glm::u8vec4(0, 0, 0, 128));
    ScreenFade::SetExternalTexture(7);
    EXPECT_EQ(ScreenFade::DrawList().Commands()[0].texture, (UiTexture{UiTextureKind::External, 7}));
}
