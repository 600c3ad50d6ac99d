/*
 * Checks where the vertical, horizontal and grid layout groups put their children, and how a
 * content size fitter resizes a rect from what it holds. Each test builds its rects on the shared
 * canvas, sets the layout options and runs a frame with scene.Step() before reading a placement.
 * Expected numbers are padding, sizes and spacing added up from the group's top-left corner. The
 * second half of a test goes on from the state the first half left.
 */
#include "UiScene.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

// A child's rect relative to its parent's top-left corner, y down (as layout groups place them):
// x, y of its top-left corner, then width and height. The canvas is unscaled.
glm::vec4 Placement(const RectTransform& child, const RectTransform& parent) {
    const auto c = child.WorldCorners();
    const auto p = parent.WorldCorners();
    // Corner 0 is bottom-left, 1 top-left and 2 top-right. World y grows upward, so the child's
    // top is taken from the parent's: tops at 1260 and 1230 give y 30.
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

// The tolerance of 0.01 absorbs rounding from expected values such as 80 / 6.
void ExpectPlacement(const RectTransform& child, const RectTransform& parent, glm::vec4 expected) {
    const glm::vec4 got = Placement(child, parent);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i], expected[i], 0.01f) << child.Name() << " component " << i;
    }
}

class LayoutTest : public testing::Test {
protected:
    UiScene scene{{1080, 1920}};
    // Must be declared after scene, because this initializer already calls into it. With scaling
    // off, world distances can be compared directly with layout sizes.
    Canvas& canvas = scene.MakeCanvas("Canvas", 0, false);

    RectTransform& Group(glm::vec2 size) {
        return UiScene::MakeBox("Group", canvas.GetTransform(), {0.f, 0.f}, size);
    }
    // Gives the child two sizes: that of its own rect, and the one its LayoutElement asks for. A
    // group told to control child sizes works from the element; otherwise the rect's size stays.
    // Names count up from Child0, which tells the children apart in failure messages.
    static RectTransform& Child(RectTransform& group, glm::vec2 size, float preferredWidth = -1.f,
                                float preferredHeight = -1.f, float flexibleHeight = -1.f) {
        auto& rt = UiScene::MakeBox("Child" + std::to_string(group.GetTransform().ChildCount()),
                                    group.GetTransform(), {0.f, 0.f}, size);
        auto& element = rt.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        element.SetFlexibleHeight(flexibleHeight);
        return rt;
    }
};

} // namespace

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto& group = Group({400.f, 600.f});
    auto& layout = group.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, so the first child belongs at x 10, y 30 and the
    // padded width is 400 - 10 - 20 = 370.
    layout.SetPadding({10.f, 20.f, 30.f, 40.f});
    layout.SetSpacing(5.f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& a = Child(group, {1.f, 1.f}, 200.f, 100.f);
    auto& b = Child(group, {1.f, 1.f}, 200.f, 50.f);
    auto& c = Child(group, {1.f, 1.f}, 200.f, 80.f);
    scene.Step();
    ExpectPlacement(a, group, {10.f, 30.f, 200.f, 100.f});
    // The first child ends at 30 + 100 = 130, and the spacing of 5 puts this one at 135.
    ExpectPlacement(b, group, {10.f, 135.f, 200.f, 50.f});
    ExpectPlacement(c, group, {10.f, 190.f, 200.f, 80.f});
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 30.f + 40.f + 230.f + 10.f);

    // A flexible child takes all the room left; force-expanded width fills the padded width.
    b.GetGameObject().GetComponent<LayoutElement>()->SetFlexibleHeight(1.f);
    layout.SetChildForceExpandWidth(true);
    scene.Step();
    // The inner height is 600 - 30 - 40 = 530 and the children with their spacing need 240, so 290
    // is left over. This child grows to 340 and the next moves to 135 + 340 + 5 = 480.
    ExpectPlacement(b, group, {10.f, 135.f, 370.f, 50.f + 290.f});
    ExpectPlacement(c, group, {10.f, 480.f, 370.f, 80.f});
}

TEST_F(LayoutTest, GroupsShrinkChildrenFromPreferredTowardMinWhenShort) {
    auto& group = Group({100.f, 300.f});
    auto& layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    auto& a = Child(group, {1.f, 1.f}, 100.f);
    auto& b = Child(group, {1.f, 1.f}, 100.f);
    a.GetGameObject().GetComponent<LayoutElement>()->SetMinWidth(20.f);
    b.GetGameObject().GetComponent<LayoutElement>()->SetMinWidth(60.f);
    scene.Step();
    // Min 80, preferred 200, room 100: each child a sixth of the way from its min to its preferred.
    ExpectPlacement(a, group, {0.f, 0.f, 20.f + 80.f / 6.f, 300.f});
    // Starts where the first child ends, at about 33.33, and is about 66.67 wide, so the two fill
    // the 100 exactly.
    ExpectPlacement(b, group, {20.f + 80.f / 6.f, 0.f, 60.f + 40.f / 6.f, 300.f});
}

TEST_F(LayoutTest, ChildrenOfTheirOwnSizeAreAlignedInTheGroup) {
    auto& group = Group({500.f, 200.f});
    auto& layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetSpacing(10.f);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& a = Child(group, {100.f, 50.f});
    auto& b = Child(group, {100.f, 80.f});
    scene.Step();
    // The row is 100 + 10 + 100 = 210 wide and starts at (500 - 210) / 2 = 145. Each child is
    // centred vertically by its own height, here (200 - 50) / 2 = 75.
    ExpectPlacement(a, group, {145.f, 75.f, 100.f, 50.f});
    ExpectPlacement(b, group, {255.f, 60.f, 100.f, 80.f});

    // Leaving the layout: the child keeps its own rect.
    b.GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    b.SetAnchoredPosition({0.f, 0.f});
    scene.Step();
    // Neither the ignored child's width nor the spacing counts any more: (500 - 100) / 2 = 200.
    ExpectPlacement(a, group, {200.f, 75.f, 100.f, 50.f});
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto& group = Group({400.f, 400.f});
    auto& grid = group.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100.f, 80.f});
    grid.SetSpacing({10.f, 20.f});
    grid.SetPadding({5.f, 0.f, 15.f, 0.f});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(&Child(group, {1.f, 1.f}));
    }
    scene.Step();
    for (int i = 0; i < 7; ++i) {
        // One step is cell plus spacing, 110 across and 100 down. Cell 6 falls in column 0 of row
        // 2, at x 5, y 215.
        const float x = 5.f + 110.f * static_cast<float>(i % 3);
        const float y = 15.f + 100.f * static_cast<float>(i / 3);
        ExpectPlacement(*cells[static_cast<std::size_t>(i)], group, {x, y, 100.f, 80.f});
    }
    // Seven cells in three columns need three rows, and the last has no spacing below it, hence
    // the 20 taken off.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 15.f + 3.f * 100.f - 20.f);

    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    scene.Step();
    // Filling from the right puts the first cell in the third column, two steps of 110 past the
    // left padding.
    ExpectPlacement(*cells[0], group, {5.f + 220.f, 15.f, 100.f, 80.f});
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsContent) {
    auto& list = Group({300.f, 10.f});
    list.SetPivot({0.5f, 1.f});
    auto& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(4.f);
    layout.SetPadding({0.f, 0.f, 6.f, 6.f});
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandHeight(false);
    list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        Child(list, {1.f, 1.f}, -1.f, 50.f);
    }
    scene.Step();
    // The list starts 10 tall and must grow to 224: four children, three gaps and the padding at
    // both ends.
    EXPECT_FLOAT_EQ(list.Size().y, 6.f + 4.f * 50.f + 3.f * 4.f + 6.f);

    auto& label = UiScene::MakeBox("Label", canvas.GetTransform(), {0.f, 0.f}, {10.f, 10.f});
    auto& text = label.GetGameObject().AddComponent<Text>();
    text.SetText("Daily rewards");
    text.SetWrap(false);
    auto& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scene.Step();
    EXPECT_FLOAT_EQ(label.Size().x, text.PreferredWidth());
    // The equality above would also hold for two zero widths; this bound shows that the text was
    // measured.
    EXPECT_GT(label.Size().x, 150.f);
    EXPECT_NEAR(label.Size().y, text.FontSize() * 1.16f, 2.f);
}
