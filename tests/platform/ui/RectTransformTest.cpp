/*
 * Checks how anchors, pivots, offsets and edge insets turn into rects on screen, and how points
 * and positions convert back. A parameterised test lays out one scene at several screen sizes and
 * computes the expected pixels from the scale. The single tests use a 1080 x 1920 screen, where
 * canvas units equal pixels. World corners are read after scene.Step(), while some values written
 * by a setter are read at once, without a frame.
 */
#include "UiScene.h"

#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

struct Screen {
    glm::ivec2 size;
    float scale; // canvas units to pixels with width matched against 1080
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as Screen for failures to show the size.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.size.x << "x" << s.size.y;
}

class RectTransformAtScreenSize : public testing::TestWithParam<Screen> {};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

} // namespace

TEST_P(RectTransformAtScreenSize, AnchorsAndPivotPlaceRectsOnScreen) {
    const auto [size, s] = GetParam();
    UiScene scene(size);
    auto& canvas = scene.MakeCanvas();
    auto& root = canvas.GetTransform();
    const glm::vec2 screen(size);

    // A badge hanging from the top-right corner, 20 units in and 30 down.
    auto& badge =
        UiScene::MakeRect("Badge", root, {1.f, 1.f}, {1.f, 1.f}, {-20.f, -30.f}, {200.f, 100.f}, {1.f, 1.f});
    // A bar stretched along the bottom with offsets.
    auto& bar = UiScene::MakeRect("Bar", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.f});
    // Offsets are the distances of the lower-left and upper-right corners from their anchors. They
    // replace the zero size given above: the bar becomes 60 tall and 20 units narrower than the
    // canvas.
    bar.SetOffsetMin({10.f, 5.f});
    bar.SetOffsetMax({-10.f, 65.f});
    // A child at the lower-left corner of a centred panel.
    auto& panel = UiScene::MakeBox("Panel", root, {0.f, 0.f}, {400.f, 400.f});
    auto& dot =
        UiScene::MakeRect("Dot", panel.GetTransform(), {0.f, 0.f}, {0.f, 0.f}, {50.f, 50.f}, {20.f, 20.f});
    scene.Step();

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s);
    // The height in units follows the screen's shape: 960 / 0.5 = 1920 on the half-size screen,
    // but 2340 on the tall one.
    EXPECT_NEAR(RectTransform::Of(canvas.GetGameObject()).Size().y, screen.y / s, 0.01f);
    const auto badgeCorners = badge.WorldCorners();
    ExpectNear(glm::vec2(badgeCorners[2]), {screen.x - 20.f * s, screen.y - 30.f * s}, "badge top-right");
    // The pivot is the top-right corner, so the size extends left and down from it: 20 + 200 and
    // 30 + 100 units. At 540 x 960 this corner is at (430, 895).
    ExpectNear(glm::vec2(badgeCorners[0]), {screen.x - 220.f * s, screen.y - 130.f * s}, "badge bottom-left");
    const auto barCorners = bar.WorldCorners();
    ExpectNear(glm::vec2(barCorners[0]), {10.f * s, 5.f * s}, "bar bottom-left");
    ExpectNear(glm::vec2(barCorners[2]), {screen.x - 10.f * s, 65.f * s}, "bar top-right");
    EXPECT_NEAR(bar.Size().x, screen.x / s - 20.f, 0.01f);
    // The panel's lower-left corner is 200 units left of and below the centre, and the dot's
    // centre is 50 back in, which leaves -150.
    ExpectNear(dot.ScreenCenter(), screen * 0.5f + glm::vec2(-150.f * s), "dot centre");
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformAtScreenSize,
                         testing::Values(Screen{{1080, 1920}, 1.f}, Screen{{540, 960}, 0.5f},
                                         Screen{{1080, 2340}, 1.f}));

TEST(RectTransform, ScreenAndLocalPointsConvertThroughRotationAndScale) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& box = UiScene::MakeBox("Box", canvas.GetTransform(), {100.f, -50.f}, {300.f, 100.f});
    box.GetTransform().SetLocalEulerAngles({0.f, 0.f, 30.f});
    box.GetTransform().SetLocalScale({2.f, 2.f, 1.f});
    scene.Step();

    const glm::vec2 local(120.f, -40.f);
    const glm::vec2 screen = box.LocalPointToScreenPoint(local);
    glm::vec2 back;
    ASSERT_TRUE(box.ScreenPointToLocalPoint(screen, back));
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
    // Local points are measured from the pivot, here the centre, so the box reaches 150 and 50
    // whatever its rotation or scale.
    EXPECT_TRUE(box.ContainsScreenPoint(box.LocalPointToScreenPoint({149.f, 49.f})));
    EXPECT_FALSE(box.ContainsScreenPoint(box.LocalPointToScreenPoint({151.f, 0.f})));
    ExpectNear(box.ScreenCenter(), {540.f + 100.f, 960.f - 50.f}, "rotation and scale keep the centre");
}

TEST(RectTransform, ATweenMovingTheTransformMovesTheAnchoredPosition) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& box = UiScene::MakeBox("Box", canvas.GetTransform(), {10.f, 20.f}, {50.f, 50.f});
    scene.Step();
    box.GetTransform().SetLocalPosition(box.GetTransform().LocalPosition() + glm::vec3(5.f, -7.f, 0.f));
    scene.Step();
    // The anchored position is read after a frame, once it has followed the transform: 10 + 5 and
    // 20 - 7.
    EXPECT_EQ(box.AnchoredPosition(), glm::vec2(15.f, 13.f));
    box.SetAnchoredPosition({0.f, 0.f});
    EXPECT_EQ(glm::vec2(box.GetTransform().LocalPosition()), glm::vec2(0.f))
        << "setters write the transform at once";
}

TEST(RectTransform, EdgeInsetsAndSizeWithAnchors) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& panel = UiScene::MakeBox("Panel", canvas.GetTransform(), {0.f, 0.f}, {400.f, 300.f});
    auto& child = UiScene::MakeBox("Child", panel.GetTransform(), {0.f, 0.f}, {10.f, 10.f});
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20.f, 50.f);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30.f, 100.f);
    scene.Step();
    const auto corners = child.WorldCorners();
    // The panel's top-right corner is at (740, 1110), and the insets bring the child's to (710,
    // 1090). Each call above sets one axis: Top the height, Right the width.
    ExpectNear(glm::vec2(corners[2]), {540.f + 200.f - 30.f, 960.f + 150.f - 20.f}, "top-right inset");
    EXPECT_EQ(child.Size(), glm::vec2(100.f, 50.f));

    child.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250.f);
    EXPECT_FLOAT_EQ(child.Size().x, 250.f);
    // With anchors on the panel's sides, the size delta is counted from its width: 250 - 400 =
    // -150.
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -150.f);
}
