/*
 * Drives buttons, a scroll view and a toggle group through simulated pointer input and checks
 * which listeners fire and what state the widgets end in. UiScene supplies the screen, the canvas
 * and the pointer; a press, any moves and a release form one gesture, and the listeners count what
 * came out of it. Widgets are built first, then a frame is stepped, and only then are they tapped.
 * Click counts add up within a test, so each expectation builds on the gestures before it.
 */
#include "UiScene.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

struct ClickCounter {
    Button* button = nullptr;
    int clicks = 0;
    Subscription subscription;
};

class ButtonTest : public testing::Test {
protected:
    UiScene scene{{1080, 1920}};
    Canvas& canvas = scene.MakeCanvas();
    const glm::vec2 centre{540.f, 960.f};
    const glm::vec2 aPoint = centre + glm::vec2(-200.f, 0.f);
    const glm::vec2 bPoint = centre + glm::vec2(200.f, 0.f);
    // Members initialise in declaration order, so scene and canvas must stay above the two
    // buttons. On this 1080 wide screen A spans x 190 to 490 and B 590 to 890, which leaves a gap
    // between them and puts aPoint and bPoint at their centres.
    ClickCounter a = Make("A", canvas.GetTransform(), {-200.f, 0.f});
    ClickCounter b = Make("B", canvas.GetTransform(), {200.f, 0.f});

    // Returns the counter without a listener, because the local counter is not the object that the
    // test reads later.
    ClickCounter Make(const char* name, Transform& parent, glm::vec2 position) {
        auto& rt = UiScene::MakeBox(name, parent, position, {300.f, 150.f});
        rt.GetGameObject().AddComponent<Image>();
        ClickCounter counter;
        counter.button = &rt.GetGameObject().AddComponent<Button>();
        return counter;
    }
    // Subscribes once a and b are in their final place: the lambdas reach them through this, so
    // each click lands in the member the tests read. The step then gives the new widgets a frame
    // before the first tap.
    void SetUp() override {
        a.subscription = a.button->OnClick().Add([this] { ++a.clicks; });
        b.subscription = b.button->OnClick().Add([this] { ++b.clicks; });
        scene.Step();
    }
};

} // namespace

TEST_F(ButtonTest, ClicksOnlyWhenPressAndReleaseLandOnTheSameButton) {
    scene.Tap(aPoint);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 0);

    scene.Press(aPoint);
    scene.Move(bPoint);
    scene.Release();
    EXPECT_EQ(a.clicks, 1) << "released on another button";
    EXPECT_EQ(b.clicks, 0) << "pressed elsewhere";

    // 600 above the centre is y 1560, well clear of both buttons, so this press starts on nothing.
    scene.Press(centre + glm::vec2(0.f, 600.f));
    scene.Move(aPoint);
    scene.Release();
    EXPECT_EQ(a.clicks, 1) << "pressed on nothing";

    scene.Press(aPoint);
    scene.Move(centre + glm::vec2(0.f, 600.f));
    // The small offset returns to a different point of the same button, still well inside its 300
    // by 150 box.
    scene.Move(aPoint + glm::vec2(5.f, 5.f));
    scene.Release();
    EXPECT_EQ(a.clicks, 2) << "left and came back before releasing";
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableIgnoresTaps) {
    a.button->SetInteractable(false);
    scene.Tap(aPoint);
    EXPECT_EQ(a.clicks, 0);
    // The button's own flag is back on before the group is turned off, so from here the group
    // alone blocks the tap and puts the button in the Disabled state.
    a.button->SetInteractable(true);
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    scene.Tap(aPoint);
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(a.button->CurrentState(), Selectable::State::Disabled);
    group.SetInteractable(true);
    scene.Tap(aPoint);
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(ButtonTest, PressTintsTheTargetGraphicUntilRelease) {
    auto* image = a.button->GetGameObject().GetComponent<Image>();
    scene.Press(aPoint);
    // The colour is compared only after ten frames, which gives the tint transition time to
    // finish.
    scene.Step(10);
    EXPECT_EQ(a.button->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->TransitionColor(), a.button->Colors().pressed);
    EXPECT_EQ(image->Color(), glm::vec4(1.f)) << "the game's own colour is untouched";
    scene.Release();
    scene.Step(10);
    EXPECT_EQ(image->TransitionColor(), a.button->Colors().normal);

    a.button->SetTransition(Selectable::Transition::Scale);
    // Starting from 2 rather than 1 shows that the pressed scale multiplies the existing scale: a
    // factor of 0.9 would give 1.8, not 0.9.
    a.button->GetTransform().SetLocalScale(glm::vec3(2.f));
    scene.Press(aPoint);
    EXPECT_FLOAT_EQ(a.button->GetTransform().LocalScale().x, 2.f * a.button->PressedScale());
    scene.Release();
    EXPECT_FLOAT_EQ(a.button->GetTransform().LocalScale().x, 2.f) << "the scale it had before the press";
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheUiGoesOn) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // This listener joins the counting one already on B. The result is kept in a variable so that
    // the subscription object lasts through the tap.
    auto bad = b.button->OnClick().Add([] { throw std::runtime_error("boom"); });
    scene.Tap(bPoint);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    scene.Tap(aPoint);
    EXPECT_EQ(a.clicks, 1);
    // The sink holds a reference to the local errors vector, so it must not stay installed after
    // this test.
    Log::SetSink({});
}

TEST_F(ButtonTest, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    // Both moves of the drag below, 40 and 120 pixels from the press, are well past this
    // threshold.
    EventSystem::SetDragThreshold(10.f);
    auto& view = UiScene::MakeBox("View", canvas.GetTransform(), {0.f, -500.f}, {600.f, 400.f});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // The content is 1200 high inside a view 400 high, so there is plenty of vertical travel for
    // the drag to use.
    auto& content = UiScene::MakeRect("Content", view.GetTransform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f},
                                      {0.f, 1200.f}, {0.5f, 1.f});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    ClickCounter row = Make("Row", content.GetTransform(), {0.f, -100.f});
    // Anchors the row to the top edge of the content, with its centre 100 below that edge, so it
    // starts inside the visible part of the view.
    row.button->GetGameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    row.subscription = row.button->OnClick().Add([&] { ++row.clicks; });
    scene.Step();
    // Read after the step, because the row's place on screen depends on the view, the content and
    // the anchors just set.
    const glm::vec2 rowPoint = row.button->GetGameObject().GetComponent<RectTransform>()->ScreenCenter();

    scene.Tap(rowPoint);
    EXPECT_EQ(row.clicks, 1) << "a tap inside a scroll view still clicks";

    scene.Press(rowPoint);
    scene.Move(rowPoint + glm::vec2(0.f, 40.f));
    scene.Move(rowPoint + glm::vec2(0.f, 120.f));
    scene.Release();
    EXPECT_EQ(row.clicks, 1) << "the drag took the press";
    EXPECT_GT(content.AnchoredPosition().y, 60.f) << "and moved the content from where it began";
    EXPECT_FALSE(row.button->IsPressed());
}

// Three tabs share one group; changes[i] records every notification of tab i, so the test can tell
// a silent change from an announced one.
TEST(Toggle, AGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    UiScene scene({1080, 1920});
    auto& canvas = scene.MakeCanvas();
    auto& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::vector<bool>> changes(3);
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 3; ++i) {
        auto& rt = UiScene::MakeBox("Tab" + std::to_string(i), canvas.GetTransform(),
                                    {-300.f + 300.f * i, 0.f}, {200.f, 100.f});
        rt.GetGameObject().AddComponent<Image>();
        auto& check = UiScene::MakeBox("Check", rt.GetTransform(), {0.f, 0.f}, {40.f, 40.f})
                          .GetGameObject()
                          .AddComponent<Image>();
        auto& toggle = rt.GetGameObject().AddComponent<Toggle>();
        toggle.SetCheckGraphic(&check);
        // Tab 0 starts on without an event and before it joins the group, which is why its record
        // later holds just the one false.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable changes, while changes is
        // captured by reference so that all three listeners fill the same record.
        subscriptions.push_back(toggle.OnValueChanged().Add(
            [&changes, i](bool on) { changes[static_cast<std::size_t>(i)].push_back(on); }));
        toggles.push_back(&toggle);
    }
    scene.Step();
    // Gives the screen centres of the tabs, x 240, 540 and 840, matching the offsets of -300, 0
    // and 300 used to build them.
    const auto tab = [&](int i) { return glm::vec2(540.f - 300.f + 300.f * static_cast<float>(i), 960.f); };

    scene.Tap(tab(1));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes[0], std::vector<bool>{false});
    EXPECT_EQ(changes[1], std::vector<bool>{true});
    EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled());
    EXPECT_TRUE(toggles[1]->CheckGraphic()->Enabled());

    scene.Tap(tab(1));
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on stays on";
    EXPECT_EQ(changes[1].size(), 1u);

    group.SetAllowSwitchOff(true);
    scene.Tap(tab(1));
    EXPECT_FALSE(group.AnyTogglesOn());
    // The group must learn of this change even though no listener hears it: it reports tab 2 as
    // active while changes[2] stays empty.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes[2].empty());
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
}
