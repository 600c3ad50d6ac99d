/*
 * Places overlapping boxes on two canvases and asks the event system which object takes a given
 * point. The answer depends on canvas sorting order, then sibling order, then on groups, masks and
 * raycast flags that can remove a candidate. A full-screen background lies at the bottom of the
 * lower canvas, so a point that passes through everything above it reports that name. Each change
 * is followed by a step before the next raycast; only the screen fade at the end is checked
 * without one.
 */
#include "UiScene.h"

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScreenFade.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

class HitTest : public testing::Test {
protected:
    UiScene scene{{1080, 1920}};
    const glm::vec2 centre{540.f, 960.f};
    Canvas& low = scene.MakeCanvas("Low", 0);
    Canvas& high = scene.MakeCanvas("High", 5);
    // Built from low, so it must be declared after it. As the first child of that canvas it lies
    // beneath the boxes the tests add to it later.
    GameObject& background = Box(low.GetTransform(), "Background", {0.f, 0.f}, {1080.f, 1920.f});

    static GameObject& Box(Transform& parent, const char* name, glm::vec2 position, glm::vec2 size) {
        auto& rt = UiScene::MakeBox(name, parent, position, size);
        rt.GetGameObject().AddComponent<Image>();
        return rt.GetGameObject();
    }
    // Turns a miss into a word, so that a failed comparison prints something readable instead of a
    // null pointer.
    const char* HitName(glm::vec2 point) {
        GameObject* hit = EventSystem::Raycast(point);
        return hit ? hit->Name().c_str() : "nothing";
    }
};

} // namespace

TEST_F(HitTest, TopCanvasThenLastSiblingTakesThePoint) {
    Box(high.GetTransform(), "Dialog", {0.f, 0.f}, {400.f, 400.f});
    auto& under = Box(low.GetTransform(), "Under", {300.f, 0.f}, {400.f, 400.f});
    Box(low.GetTransform(), "Over", {300.f, 0.f}, {400.f, 400.f});
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Dialog") << "a higher sorting order wins over sibling order";
    // This point is at x 990. Dialog ends at 740, while Under and Over both reach from 640 to
    // 1040, so only sibling order decides here.
    EXPECT_STREQ(HitName(centre + glm::vec2(450.f, 0.f)), "Over");
    EXPECT_STREQ(HitName(centre + glm::vec2(0.f, 600.f)), "Background");

    under.GetTransform().SetAsLastSibling();
    scene.Step();
    EXPECT_STREQ(HitName(centre + glm::vec2(450.f, 0.f)), "Under");

    // The order -1 is below the 0 of the low canvas, so even its full-screen background now covers
    // the dialog.
    high.SetSortingOrder(-1);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Background") << "the dialog's canvas now draws below";
}

TEST_F(HitTest, GroupsThatDoNotBlockAndNonTargetsLetThePointThrough) {
    auto& panel = Box(high.GetTransform(), "Panel", {0.f, 0.f}, {400.f, 400.f});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& label = Box(panel.GetTransform(), "Label", {0.f, 0.f}, {100.f, 100.f});
    group.SetAlpha(0.f);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Label") << "an invisible group still takes touches";

    // The label sits inside the panel, so switching off blocking on the panel's group takes both
    // out of the test at once.
    group.SetBlocksRaycasts(false);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Background");

    // The label's own group blocks and no longer inherits from the panel, so the label takes the
    // point again while the panel still lets it through.
    auto& inner = label.AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Label") << "a group that ignores its parents blocks again";

    label.GetComponent<Image>()->SetRaycastTarget(false);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Background");

    // It sits at the tested point on the higher canvas and would win if an empty rect could be
    // hit.
    Box(high.GetTransform(), "Empty", {0.f, 0.f}, {0.f, 0.f});
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Background") << "a rect without area takes no touch";
}

TEST_F(HitTest, MasksClipWhereChildrenTakeTouches) {
    auto& viewport = Box(high.GetTransform(), "Viewport", {0.f, 0.f}, {200.f, 200.f});
    // Leaves the content as the only target inside the viewport.
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    viewport.AddComponent<RectMask2D>();
    Box(viewport.GetTransform(), "Content", {0.f, 0.f}, {600.f, 600.f});
    scene.Step();
    // The mask reaches 100 from the centre and the content 300. An offset of 90 is inside both;
    // 150 is over the content but outside the mask.
    EXPECT_STREQ(HitName(centre + glm::vec2(90.f, 90.f)), "Content");
    EXPECT_STREQ(HitName(centre + glm::vec2(150.f, 0.f)), "Background") << "clipped away by the mask";

    // Swaps the rectangular mask for a Mask on the same object, so the checks below show the
    // second kind clipping on its own.
    viewport.GetComponent<RectMask2D>()->SetEnabled(false);
    auto& mask = viewport.AddComponent<Mask>();
    mask.SetShowMaskGraphic(false);
    // The viewport's own image may now take touches as well, yet the content still wins at 90
    // because a child lies above its parent.
    viewport.GetComponent<Image>()->SetRaycastTarget(true);
    scene.Step();
    EXPECT_STREQ(HitName(centre + glm::vec2(150.f, 0.f)), "Background");
    EXPECT_STREQ(HitName(centre + glm::vec2(90.f, 0.f)), "Content");
}

TEST_F(HitTest, NestedCanvasWithOverrideSortingDrawsAndTakesTouchesAboveOthers) {
    Box(high.GetTransform(), "Dialog", {0.f, 0.f}, {400.f, 400.f});
    // This canvas hangs below the low one, so without its own sorting its content stays under the
    // dialog on the high canvas.
    auto& popupRoot = UiScene::MakeBox("PopupRoot", low.GetTransform(), {0.f, 0.f}, {300.f, 300.f});
    auto& nested = popupRoot.GetGameObject().AddComponent<Canvas>();
    Box(popupRoot.GetTransform(), "Toast", {0.f, 0.f}, {100.f, 100.f});
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Dialog") << "without override sorting it stays with its parent canvas";

    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Toast");
    // The last canvas in the draw order is painted on top, which agrees with the raycast result
    // above.
    EXPECT_EQ(Canvas::DrawOrder().back(), &nested);

    nested.SetEnabled(false);
    scene.Step();
    EXPECT_STREQ(HitName(centre), "Dialog") << "a disabled canvas hides its subtree";
}

TEST_F(HitTest, PointerOverUiFollowsThePressAndTheFade) {
    // The background fills the screen and would put every point over the UI, so it is removed
    // first. The background reference must not be used after this.
    SceneManager::DestroyImmediate(&background);
    Box(high.GetTransform(), "Button", {0.f, 0.f}, {200.f, 200.f});
    scene.Step();
    scene.Move(centre + glm::vec2(0.f, 500.f));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    scene.Move(centre);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    scene.Press(centre);
    // The pointer is now 500 above the centre, far outside the button, which ends 100 from it. The
    // press alone keeps the pointer with the UI until release.
    scene.Move(centre + glm::vec2(0.f, 500.f));
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "a press that began on the UI stays the UI's";
    scene.Release();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    ScreenFade::SetAlpha(1.f);
    ScreenFade::SetBlocksRaycasts(true);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The blocking fade counts as UI but is not an object in a canvas, so the raycast returns null
    // even though the button lies at this point.
    EXPECT_EQ(EventSystem::Raycast(centre), nullptr);
}
