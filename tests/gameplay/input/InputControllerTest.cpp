/*
 * Feeds presses, focus changes, pauses and device turns to an InputController in a headless game,
 * and compares the events it raises as a list of short words. PointerDownActive is checked beside
 * the list because the two can part: a lost network drops the finger without an event, while
 * PointerUpInvoke raises the event without dropping the finger. The controller's events, its lock
 * and its held-finger flag are reached statically, whereas the grace period after a return is read
 * from the instance.
 */
#include "gameplay/input/InputController.h"
#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/runtime/UIRuntimeData.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/Orientation.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace stopgo::gameplay {
namespace {

// Connectivity that a test switches by hand. It starts out reachable, so touches are accepted
// unless a test says otherwise.
class Network final : public frame::IInternetCheckingService {
public:
    void StartChecking() override {}
    bool InternetAvailable() const override { return reachable; }
    bool reachable = true;
};

// Does nothing on entry, but has to be registered all the same: the machine raises StateChanged
// only for a type that has a state.
class SilentState final : public IGameState {
public:
    void Enter() override {}
};

// The input controller on the in-game screen, with every event it raises written down in order.
class InputControllerTest : public ::testing::Test {
protected:
    InputControllerTest() {
        frame::UIRuntimeData::SetGameUIEnabled(true);
        platform::GameObject::Create("Orientation").AddComponent<Utilities::Orientation>();
        input = &platform::GameObject::Create("Input").AddComponent<InputController>();
        input->Construct(network);
        states = &platform::GameObject::Create("States").AddComponent<GameStateMachine>();
        states->RegisterState(types::GameStateType::Finish, std::make_unique<SilentState>());
        states->RegisterState(types::GameStateType::Launch, std::make_unique<SilentState>());
        subscriptions.push_back(InputController::PointerDown.Subscribe([this] { events.push_back("down"); }));
        subscriptions.push_back(InputController::PointerUp.Subscribe([this] { events.push_back("up"); }));
        subscriptions.push_back(InputController::LostFocus.Subscribe(
            [this](bool lost) { events.push_back(lost ? "focus lost" : "focus back"); }));
    }

    void Press() { game.Press(game.ScreenCenter()); }
    void Release() { game.Release(); }

    using Events = std::vector<std::string>;

    // Declared first so that the game exists before the constructor body creates objects in it,
    // and is destroyed after the other members.
    test::HeadlessGame game;
    Network network;
    InputController* input = nullptr;
    GameStateMachine* states = nullptr;
    Events events;
    std::vector<platform::Subscription> subscriptions;
};

TEST_F(InputControllerTest, APressAndAReleaseRaiseDownAndUp) {
    Press();
    EXPECT_TRUE(InputController::PointerDownActive());
    game.Step(5);
    Release();
    EXPECT_FALSE(InputController::PointerDownActive());
    EXPECT_EQ(events, (Events{"down", "up"}));
}

// The finger is dropped on the next step after the network goes, with no "up". The release and the
// press that follow are ignored too, which leaves the first "down" as the only event.
TEST_F(InputControllerTest, WithoutTheNetworkTouchesAreIgnoredAndAHeldFingerIsForgottenSilently) {
    Press();
    network.reachable = false;
    game.Step();
    EXPECT_FALSE(InputController::PointerDownActive());
    Release();
    Press();
    EXPECT_EQ(events, (Events{"down"}));
}

TEST_F(InputControllerTest, LosingFocusWithAFingerHeldRaisesLostFocusInsteadOfUp) {
    Press();
    // Focus changes are queued and reach the controller with the next step, so each one is
    // followed by a Step.
    platform::Input::QueueFocusChanged(false);
    game.Step();
    EXPECT_FALSE(InputController::PointerDownActive());
    platform::Input::QueueFocusChanged(true);
    game.Step();
    // Only the loss is reported. The listener would write "focus back" for a false argument, and
    // none arrives when focus returns.
    EXPECT_EQ(events, (Events{"down", "focus lost"}));
}

TEST_F(InputControllerTest, LosingFocusWithNoFingerHeldRaisesNothing) {
    platform::Input::QueueFocusChanged(false);
    game.Step();
    platform::Input::QueueFocusChanged(true);
    game.Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(InputControllerTest, TouchesJustAfterFocusReturnsAreIgnoredForTheGracePeriod) {
    platform::Input::QueueFocusChanged(false);
    game.Step();
    platform::Input::QueueFocusChanged(true);
    game.Step();
    EXPECT_TRUE(input->RecentlyReturnedFocus());
    // A press inside the grace period is swallowed, and so is its release, so no "up" appears
    // without its "down".
    Press();
    game.Step(2);
    Release(); // 0.067 s after focus came back
    EXPECT_TRUE(events.empty());
    // A step is 1/30 s, so these ten bring the time since the return to about 0.4 s, past the
    // grace period.
    game.Step(10);
    EXPECT_FALSE(input->RecentlyReturnedFocus());
    Press();
    EXPECT_EQ(events, (Events{"down"}));
}

TEST_F(InputControllerTest, TheGracePeriodDoesNotRunWhileTimeStandsStill) {
    platform::Time::SetTimeScale(0.f);
    game.Step();
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    // Sixty frames are two seconds of unscaled time, yet the period is still open because it
    // counts scaled time. The 12 frames at scale 1 below, about 0.4 s, are enough to end it.
    game.Step(60);
    EXPECT_TRUE(input->RecentlyReturnedFocus());
    platform::Time::SetTimeScale(1.f);
    game.Step(12);
    EXPECT_FALSE(input->RecentlyReturnedFocus());
}

TEST_F(InputControllerTest, PausingWithAFingerHeldRaisesLostFocus) {
    Press();
    // Pausing acts at once, with no step needed in between, unlike a queued focus change.
    game.GetEngine().SetPaused(true);
    EXPECT_FALSE(InputController::PointerDownActive());
    game.GetEngine().SetPaused(false);
    EXPECT_EQ(events, (Events{"down", "focus lost"}));
    EXPECT_TRUE(input->RecentlyReturnedFocus());
}

TEST_F(InputControllerTest, TurningTheDeviceLiftsTheFingerExceptDuringTheFinish) {
    Press();
    platform::Device::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
    game.Step();
    EXPECT_EQ(events, (Events{"down", "up"}));
    EXPECT_FALSE(InputController::PointerDownActive());

    Release(); // the lift itself is still a release
    // While Finish is current, a turn leaves the finger held: the last "down" gets no "up" after
    // it.
    states->SetState(types::GameStateType::Finish);
    Press();
    platform::Device::SetOrientation(platform::ScreenOrientation::Portrait);
    game.Step();
    EXPECT_EQ(events, (Events{"down", "up", "up", "down"}));
    EXPECT_TRUE(InputController::PointerDownActive());
}

TEST_F(InputControllerTest, LockReleasesTheFingerAndIgnoresTouchesUntilUnlock) {
    Press();
    // Lock itself raises the "up" for the held finger. The release and press made while locked add
    // nothing to the list.
    InputController::Lock();
    EXPECT_FALSE(InputController::PointerDownActive());
    Release();
    Press();
    EXPECT_EQ(events, (Events{"down", "up"}));
    InputController::Unlock();
    // Lifts the finger that went down under the lock. Its "up" is raised although that press never
    // produced a "down", so listeners must cope with an unmatched one.
    Release();
    Press();
    EXPECT_EQ(events, (Events{"down", "up", "up", "down"}));
}

// Listeners hear an "up" while the controller goes on treating the finger as held, so
// PointerDownActive and the last event disagree until the real release.
TEST_F(InputControllerTest, PointerUpInvokeCountsTheFingerAsLiftedWithoutForgettingIt) {
    Press();
    InputController::PointerUpInvoke();
    EXPECT_TRUE(InputController::PointerDownActive());
    EXPECT_EQ(events, (Events{"down", "up"}));
}

} // namespace
} // namespace stopgo::gameplay
