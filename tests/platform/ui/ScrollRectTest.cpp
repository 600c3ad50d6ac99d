#include "UiScene.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

// A 400 x 400 vertical scroll view at the centre of an unscaled 1080 x 1920 screen over a content
// 2000 tall: its anchored y runs from 0 (top) to 1600 (bottom).
class ScrollRectTest : public testing::Test {
protected:
    UiScene scene{{1080, 1920}};
    Canvas& canvas = scene.MakeCanvas();
    RectTransform& view = UiScene::MakeBox("View", canvas.GetTransform(), {0.f, 0.f}, {400.f, 400.f});
    RectTransform& content = UiScene::MakeRect("Content", view.GetTransform(), {0.f, 1.f}, {1.f, 1.f},
                                               {0.f, 0.f}, {0.f, 2000.f}, {0.5f, 1.f});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    const glm::vec2 centre{540.f, 960.f};

    void SetUp() override {
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        EventSystem::SetDragThreshold(10.f);
        scene.Step();
    }
    float Y() const { return content.AnchoredPosition().y; }
    // Drags by `step` pixels a frame for `frames` frames and returns the content's position then.
    float Drag(glm::vec2 step, int frames) {
        scene.Press(centre);
        glm::vec2 p = centre;
        for (int i = 0; i < frames; ++i) {
            p += step;
            scene.Move(p);
        }
        return Y();
    }
    void Fling(glm::vec2 step, int frames) {
        Drag(step, frames);
        scene.Release();
    }
    // Frames until the content stops moving (or the limit).
    int FramesToRest(int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            const float before = Y();
            scene.Step();
            if (Y() == before && scroll.Velocity() == glm::vec2(0.f)) {
                return frame;
            }
        }
        return limit;
    }
};

} // namespace

TEST_F(ScrollRectTest, AFlingCoastsAndComesToRest) {
    // The drag begins at the first move, past the threshold; the content follows from there.
    EXPECT_FLOAT_EQ(Drag({0.f, 20.f}, 6), 100.f);
    scene.Release();
    const float released = Y();
    EXPECT_GT(scroll.Velocity().y, 300.f);
    scene.Step(5);
    EXPECT_GT(Y(), released) << "it keeps moving after release";
    const int frames = FramesToRest(600);
    EXPECT_LT(frames, 600);
    EXPECT_GT(Y(), released + 50.f);
    EXPECT_LE(Y(), 1600.f);
    const float rest = Y();
    scene.Step(30);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentNeverLeaves) {
    // Pulls the top of the content 175 down past the view's top.
    EXPECT_LT(Drag({0.f, -25.f}, 8), 0.f) << "elastic content stretches past its bounds while dragged";
    EXPECT_GT(Y(), -100.f) << "but less than the finger moved";
    scene.Release();
    FramesToRest(300);
    EXPECT_NEAR(Y(), 0.f, 0.5f);

    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    EXPECT_GE(Drag({0.f, -25.f}, 8), -0.01f);
    scene.Release();
    Fling({0.f, 200.f}, 12);
    for (int i = 0; i < 120; ++i) {
        scene.Step();
        ASSERT_LE(Y(), 1600.f + 0.01f);
    }
    EXPECT_NEAR(Y(), 1600.f, 0.5f) << "flung to the end it stops there";
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheScrollRange) {
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.f, 1e-4f) << "1 is the top";
    scroll.SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Y(), 1600.f, 0.01f);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 1200.f, 0.01f);
    glm::vec2 seen(-1.f);
    auto sub = scroll.OnValueChanged().Add([&](glm::vec2 v) { seen = v; });
    scene.Step();
    EXPECT_NEAR(seen.y, 0.25f, 1e-4f);
}
