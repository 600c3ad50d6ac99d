/*
 * Checks the rising message's timing by stepping exact frame counts against a view assembled by
 * hand from a holder, a root box, a canvas group and a label. Each test starts the message with
 * Show, steps, then reads position, alpha and visibility.
 */
#include "ui/widgets/ErrorMessageView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::platform;

namespace {

class ErrorMessageViewTest : public testing::Test {
protected:
    // Members initialise in declaration order, and each one below uses those above it, so the
    // order must stay.
    test::HeadlessGame game;
    GameObject& holder = GameObject::Create("Toast");
    RectTransform& root = ui::UiKit::Box(holder.GetTransform(), "Root", {0.f, 0.f}, {100.f, 50.f});
    CanvasGroup& group = root.GetGameObject().AddComponent<CanvasGroup>();
    Text& text = ui::UiKit::Label(root.GetTransform(), "Text", "", 30.f, glm::vec4(1.f));
    ui::ErrorMessageView& view = holder.AddComponent<ui::ErrorMessageView>(root, group, text);
};

} // namespace

TEST_F(ErrorMessageViewTest, ItRisesOverItsDurationAndHidesOneFrameAfter) {
    EXPECT_FALSE(view.IsShowing()) << "hidden when created";
    view.Show("Locked");
    EXPECT_EQ(text.GetText(), "Locked");
    EXPECT_EQ(root.AnchoredPosition(), glm::vec2(0.f));
    // At 60 frames a second this is one second in, about 250 units up; the next 60 frames reach
    // the two-second duration.
    game.Step(60);
    EXPECT_NEAR(root.AnchoredPosition().y, 250.f, 10.f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
    game.Step(60);
    EXPECT_TRUE(view.IsShowing()) << "the frame that reaches the duration still shows it";
    game.Step();
    EXPECT_FALSE(view.IsShowing());
}

TEST_F(ErrorMessageViewTest, ShowingAgainRestartsFromTheStart) {
    view.Show("First");
    game.Step(90);
    view.Show();
    EXPECT_EQ(root.AnchoredPosition(), glm::vec2(0.f));
    EXPECT_EQ(text.GetText(), "First");
    // 90 and 100 frames together exceed the 120-frame duration, so the message is still up only
    // because the second Show restarted its clock.
    game.Step(100);
    EXPECT_TRUE(view.IsShowing());
    view.SetText("Second");
    EXPECT_EQ(text.GetText(), "Second");
}

TEST_F(ErrorMessageViewTest, DisablingHidesIt) {
    view.Show("Bye");
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FALSE(view.IsShowing());
}
