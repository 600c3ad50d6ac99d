/*
 * Checks that a slider rounds and clamps its value, moves the anchors of its fill and handle to
 * match, and reports changes to subscribers. No frame is run, so the visuals have to be up to date
 * as soon as the setter returns.
 */
#include "UiScene.h"

#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo::platform;
using stopgo::test::UiScene;

TEST(Slider, ShowsItsValueOnTheFillAndHandle) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& bar = UiScene::MakeBox("Progress", canvas.GetTransform(), {0.f, 0.f}, {400.f, 40.f});
    auto& fill = UiScene::MakeRect("Fill", bar.GetTransform(), {0.f, 0.f}, {1.f, 1.f}, {}, {});
    auto& handle = UiScene::MakeRect("Handle", bar.GetTransform(), {0.f, 0.f}, {0.f, 1.f}, {}, {20.f, 0.f});
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetRange(0.f, 7.f);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    auto sub = slider.OnValueChanged().Add([&](float v) { seen.push_back(v); });

    slider.SetValue(2.6f);
    // 2.6 rounds to 3, which is 3/7 of the range and about 171.4 of the bar's 400 units.
    EXPECT_FLOAT_EQ(slider.Value(), 3.f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 3.f / 7.f);
    EXPECT_FLOAT_EQ(fill.Size().x, 400.f * 3.f / 7.f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 3.f / 7.f);
    slider.SetValue(99.f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.f);
    slider.SetValueWithoutNotify(0.f);
    // 99 was clamped to 7 before it was reported, and the silent reset to 0 left no entry.
    EXPECT_EQ(seen, (std::vector<float>{3.f, 7.f}));

    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(7.f);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.f);
}
