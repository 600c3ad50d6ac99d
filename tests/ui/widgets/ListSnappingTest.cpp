/*
 * Exercises snapping on a real scrolling list of cards, using simulated pointer drags. The fixture
 * lays the cards out, attaches the snapping component and lets it settle, so tests start with a
 * card in the middle. A slow drag must glide and then snap to the nearest card, while a short
 * quick swipe must move by one card. The last test checks the nearest-cell arithmetic alone,
 * without a scene.
 */
#include "ui/widgets/ListSnapping.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "support/HeadlessGame.h"
#include "toolkit/update/UpdateManager.h"
#include "ui/roots/UIRootView.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace stopgo;
using namespace stopgo::platform;
using ui::ListSnapping;

namespace {

// A row of 400-unit cards on a horizontal list as wide as the screen.
class ListSnappingTest : public testing::Test {
protected:
    test::HeadlessGame game{[](Engine& engine) { toolkit::UpdateManager::Init(engine); }};
    ui::UIRootView& root = ui::UIRootView::Create();
    RectTransform& view = ui::UiKit::Rect(root.ScreensRoot().GetTransform(), "Cards", {0.f, 0.f}, {1.f, 1.f},
                                          {0.f, 0.f}, {0.f, 0.f});
    RectTransform& content = ui::UiKit::Box(view.GetTransform(), "Content", {0.f, 0.f}, {0.f, 0.f});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    VirtualList& list = view.GetGameObject().AddComponent<VirtualList>();
    ListSnapping* snapping = nullptr;

    void SetUp() override {
        view.GetGameObject().AddComponent<Image>().SetColor(glm::vec4(0.f));
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        // Lets the content travel beyond its own edges, which the first card needs in order to sit
        // in the middle of a view wider than itself.
        scroll.SetMovement(ScrollRect::MovementType::Unrestricted);
        list.Setup(
            scroll, VirtualList::Axis::Horizontal, 400.f, 0.f,
            [](RectTransform& parent) -> GameObject& {
                auto& cell = GameObject::Create("Cell", &parent.GetTransform());
                cell.AddComponent<Image>();
                return cell;
            },
            [](GameObject& cell, int index) { cell.SetName("Cell" + std::to_string(index)); });
        list.SetRowCount(20);
        game.Step(3); // the cards laid out, as a list template is before the player sees it
        snapping = &view.GetGameObject().AddComponent<ListSnapping>(list, scroll);
        snapping->Construct(root);
        // Switching it off and on after Construct makes it go through enabling again, now with the
        // root it was given.
        snapping->SetEnabled(false);
        snapping->SetEnabled(true);
        // Fixed here so that drags start predictably: a 20-pixel step passes the threshold in one
        // move, a 3-pixel step on the fourth (12 pixels).
        EventSystem::SetDragThreshold(10.f);
        // Time for the first snap to finish, since the tests assume a centred card at the start.
        game.Step(30);
    }
    // The cell whose centre is nearest the screen's middle, and how far off it is (pixels).
    std::string Centred(float* offset = nullptr) {
        const float middle = game.ScreenCenter().x;
        std::string name;
        // Keeps the sign of the offset while comparing sizes. With no visible rows it stays at 1e9
        // and the name stays empty, so IsCentred gives false.
        float best = 1e9f;
        for (const auto& row : list.VisibleRows()) {
            const float off = RectTransform::Find(*row.object)->ScreenCenter().x - middle;
            if (std::abs(off) < std::abs(best)) {
                best = off;
                name = row.object->Name();
            }
        }
        if (offset) {
            *offset = best;
        }
        return name;
    }
    bool IsCentred() {
        float offset = 0.f;
        Centred(&offset);
        return std::abs(offset) < 1.f;
    }
    // Drags sideways by step pixels a frame for frames frames, then lets go.
    void Swipe(float step, int frames) {
        // A step of -20 for 3 frames covers 60 pixels quickly; -3 for 40 frames covers 120 slowly.
        // Negative steps drag left and bring later cards in.
        glm::vec2 p = game.ScreenCenter();
        game.Press(p);
        for (int i = 0; i < frames; ++i) {
            p.x += step;
            game.Move(p);
        }
        game.Release();
    }
};

} // namespace

TEST_F(ListSnappingTest, AtRestTheNearestCellComesToTheMiddleAndACentredCellStaysPut) {
    ASSERT_TRUE(IsCentred()) << "the list snaps as soon as it rests";
    const glm::vec2 before = content.AnchoredPosition();
    game.Step(20);
    EXPECT_EQ(content.AnchoredPosition(), before);
    EXPECT_FALSE(snapping->IsMoving());

    Swipe(-3.f, 40); // slow, and longer than a flick: it glides out, then snaps
    ASSERT_TRUE(game.RunUntil([this] { return snapping->IsMoving(); }, 120));
    // Taken as the snap begins, so the final check proves that it ends on the card that was
    // nearest then and not on a neighbour.
    const std::string nearest = Centred();
    // The snap must still be under way after 6 frames and finished after 16.
    game.Step(6);
    EXPECT_FALSE(IsCentred()) << "the snap takes its time";
    game.Step(10);
    EXPECT_TRUE(IsCentred());
    EXPECT_EQ(Centred(), nearest);
}

TEST_F(ListSnappingTest, AShortSwipeMovesExactlyOneCellAndDoesNothingPastTheFirstCell) {
    ASSERT_TRUE(IsCentred());
    const std::string start = Centred();
    struct Case {
        float step;
        int cells;
    };
    // Skips the four letters of "Cell", so "Cell3" gives 3. The start index is read rather than
    // assumed.
    int index = std::stoi(start.substr(4));
    // From index n the expected cards are n+1, n+2 and n+1 again, so both directions are covered.
    for (const Case& c : {Case{-20.f, 1}, Case{-20.f, 1}, Case{20.f, -1}}) {
        Swipe(c.step, 3);
        game.Step(30);
        index += c.cells;
        EXPECT_TRUE(IsCentred());
        EXPECT_EQ(Centred(), "Cell" + std::to_string(index)) << "swipe of " << c.step;
        EXPECT_FALSE(snapping->IsFlicking());
    }

    // Back to the first cell, then once more to the right: there is nothing before it.
    while (index > 0) {
        // Each swipe should go back one card. The loop only counts, and the assertion after it
        // catches a swipe that moved by some other amount.
        Swipe(20.f, 3);
        game.Step(30);
        --index;
    }
    ASSERT_EQ(Centred(), "Cell0");
    Swipe(20.f, 3);
    EXPECT_FALSE(snapping->IsFlicking()) << "a flick with nowhere to go leaves the list free to snap";
    game.Step(100); // it glides until slow enough, then snaps
    EXPECT_TRUE(IsCentred());
    EXPECT_EQ(Centred(), "Cell0");
}

TEST_F(ListSnappingTest, ADragThatInterruptsAFlickStillEndsWithACellInTheMiddle) {
    Swipe(-20.f, 3);
    ASSERT_TRUE(snapping->IsFlicking());
    game.Step(3);
    Swipe(-3.f, 40); // catches the list mid-move: the flick's move dies with it
    EXPECT_FALSE(snapping->IsFlicking());
    game.Step(30);
    EXPECT_TRUE(IsCentred()) << "the list is not left waiting for a flick that ended";
}

TEST(ListSnappingMath, TheNearestCellIsTheClosestToTheMiddleAndTheFirstOnATie) {
    struct Case {
        std::vector<float> fractions;
        int nearest;
    };
    // Fractions run across the view with the middle at 0.5: 0.1, 0.45 and 0.9 lie 0.4, 0.05 and
    // 0.4 away, so index 1 wins. An empty list gives -1.
    for (const Case& c : {Case{{}, -1}, Case{{0.1f}, 0}, Case{{0.1f, 0.45f, 0.9f}, 1}, Case{{0.4f, 0.6f}, 0},
                          Case{{0.f, 1.f, 0.5f}, 2}}) {
        EXPECT_EQ(ListSnapping::NearestToMiddle(c.fractions), c.nearest);
    }
    EXPECT_TRUE(ListSnapping::IsZeroDistance(0.f));
    // Negative zero counts as zero, while a distance as small as 0.001 is still a real one.
    EXPECT_TRUE(ListSnapping::IsZeroDistance(-0.f));
    EXPECT_FALSE(ListSnapping::IsZeroDistance(1e-3f));
}
