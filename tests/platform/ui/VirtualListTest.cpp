/*
 * Checks that a virtual list creates objects only for the rows in view and reuses them as the
 * content scrolls. The list gets callbacks to create a row, to bind it to an index and, in the
 * fixture, to record a row being recycled. Tests move the content, run a frame and compare the
 * visible indices with the number of rows created. Binding renames each row after its index, so a
 * reused row with a stale name is noticed.
 */
#include "UiScene.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

// 1000 rows of 100 units in a 400 x 500 viewport: five rows in view at the top.
class VirtualListTest : public testing::Test {
protected:
    UiScene scene{{1080, 1920}};
    Canvas& canvas = scene.MakeCanvas();
    RectTransform& view = UiScene::MakeBox("View", canvas.GetTransform(), {0.f, 0.f}, {400.f, 500.f});
    RectTransform& content = UiScene::MakeBox("Content", view.GetTransform(), {0.f, 0.f}, {0.f, 0.f});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    VirtualList& list = view.GetGameObject().AddComponent<VirtualList>();
    std::vector<int> recycled;

    void SetUp() override {
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        list.Setup(
            scroll, VirtualList::Axis::Vertical, 100.f, 0.f,
            [](RectTransform& parent) -> GameObject& {
                auto& row = GameObject::Create("Row", &parent.GetTransform());
                row.AddComponent<Image>();
                return row;
            },
            [](GameObject& row, int index) { row.SetName("Row" + std::to_string(index)); },
            [this](GameObject&, int index) { recycled.push_back(index); });
        list.SetRowCount(1000);
        scene.Step();
    }
    // Returns the indices in view and checks on the way that each row was bound to its index and
    // is active.
    std::vector<int> Visible() const {
        std::vector<int> indices;
        for (const auto& row : list.VisibleRows()) {
            indices.push_back(row.index);
            EXPECT_EQ(row.object->Name(), "Row" + std::to_string(row.index));
            EXPECT_TRUE(row.object->ActiveSelf());
        }
        return indices;
    }
    // Counts the content's active children, so rows waiting for reuse are left out.
    int ActiveChildren() const {
        int n = 0;
        for (auto* child : content.GetTransform().Children()) {
            n += child->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(VirtualListTest, OnlyTheRowsInViewExist) {
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.CreatedRowCount(), 5);
    EXPECT_EQ(ActiveChildren(), 5);
    EXPECT_FLOAT_EQ(content.Size().y, 100000.f);
    const auto first = list.VisibleRows()[1].object->GetComponent<RectTransform>()->WorldCorners();
    // The view's top is at 960 + 250 = 1210, and row 1 begins 100 below it.
    EXPECT_NEAR(first[1].y, 960.f + 250.f - 100.f, 0.01f) << "row 1 starts one row below the top";
}

TEST(VirtualList, AHorizontalListShowsTheColumnsInView) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& view = UiScene::MakeBox("View", canvas.GetTransform(), {0.f, 0.f}, {500.f, 300.f});
    auto& content = UiScene::MakeBox("Content", view.GetTransform(), {0.f, 0.f}, {0.f, 0.f});
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    auto& list = view.GetGameObject().AddComponent<VirtualList>();
    list.Setup(
        scroll, VirtualList::Axis::Horizontal, 200.f, 0.f,
        [](RectTransform& parent) -> GameObject& {
            return GameObject::Create("Cell", &parent.GetTransform());
        },
        [](GameObject&, int) {});
    list.SetRowCount(10);
    const auto indices = [&] {
        std::vector<int> out;
        for (const auto& row : list.VisibleRows()) {
            out.push_back(row.index);
        }
        return out;
    };
    // 500 units show two columns of 200 and half of a third. The rows are there right after
    // SetRowCount, before a frame is run.
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    content.SetAnchoredPosition({-450.f, 0.f});
    scene.Step();
    // Moving the content left by 450 shows 450 to 950: column 2 covers 400 to 600 and column 4
    // starts at 800.
    EXPECT_EQ(indices(), (std::vector<int>{2, 3, 4}));
    const auto cell = list.VisibleRows()[0].object->GetComponent<RectTransform>()->WorldCorners();
    EXPECT_NEAR(cell[0].x, 540.f - 250.f - 450.f + 400.f, 0.01f) << "cell 2 starts 400 into the content";
    EXPECT_NEAR(cell[1].y - cell[0].y, 300.f, 0.01f) << "cells span the view's height";
}

TEST_F(VirtualListTest, ScrollingRecyclesRowsInsteadOfMakingMore) {
    content.SetAnchoredPosition({0.f, 250.f});
    scene.Step();
    // The view now covers 250 to 750, which cuts rows 2 and 7 in half, so six rows are needed
    // instead of five.
    EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(recycled, (std::vector<int>{0, 1}));
    // Rows 5, 6 and 7 came into view; two reuse the objects of rows 0 and 1, and only one had to
    // be created.
    EXPECT_EQ(list.CreatedRowCount(), 6);

    list.ScrollToRow(995);
    scene.Step();
    // Row 995 starts at 99500, which is also the furthest scroll, 100000 - 500, so exactly five
    // rows fit and one object is idle.
    EXPECT_EQ(Visible(), (std::vector<int>{995, 996, 997, 998, 999}));
    EXPECT_EQ(list.CreatedRowCount(), 6);
    EXPECT_EQ(ActiveChildren(), 5);

    list.SetRowCount(3);
    // Three rows are shorter than the view, so the content has to return from far down to the top;
    // half a second is allowed for it.
    scene.Step(30);
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ActiveChildren(), 3);
    // Shrinking the list keeps the created objects: three are shown and three wait for reuse.
    EXPECT_EQ(list.CreatedRowCount(), 6);
}
