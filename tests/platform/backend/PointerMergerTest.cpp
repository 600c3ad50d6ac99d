/*
 * Checks how mouse and finger events are merged into the single pointer that Input exposes. Events
 * go into the merger, which passes on those of the source that currently owns the pointer;
 * NextFrame then starts an input frame and takes a snapshot of the result. Ownership starts with a
 * press while the pointer is free and ends with that source's release or with Reset.
 */
#include "platform/backend/PointerMerger.h"

#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace stopgo::platform {
namespace {

// One frame's view of the pointer after the merger's events.
struct Frame {
    bool down, held, up;
    glm::vec2 position;
};

// BeginFrame must come first, as it applies the events sent since the last call. Down and up hold
// for one frame only, so each call uses up those edges.
Frame NextFrame() {
    Input::BeginFrame();
    return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::PointerPosition()};
}

TEST(PointerMerger, TheFirstFingerOwnsThePointerUntilItLifts) {
    PointerMerger pointer;
    pointer.FingerDown(7, {10, 20});
    pointer.FingerDown(8, {300, 400}); // a second finger neither presses nor moves it
    pointer.FingerMove(8, {310, 410});
    pointer.FingerMove(7, {15, 25});
    auto f = NextFrame();
    EXPECT_TRUE(f.down && f.held);
    EXPECT_EQ(f.position, glm::vec2(15, 25));

    // Lifting a finger that does not own the pointer must not release it.
    pointer.FingerUp(8, {310, 410});
    EXPECT_TRUE(NextFrame().held);
    pointer.FingerUp(7, {16, 26});
    f = NextFrame();
    EXPECT_TRUE(f.up && !f.held);
    EXPECT_EQ(f.position, glm::vec2(16, 26));
}

TEST(PointerMerger, MouseAndTouchDoNotInterruptEachOther) {
    PointerMerger pointer;
    pointer.MouseDown({1, 1});
    pointer.FingerDown(3, {50, 50});
    pointer.FingerUp(3, {50, 50});
    // The finger's full press and release fell within the mouse's hold and left it untouched.
    EXPECT_TRUE(NextFrame().held);
    pointer.MouseUp({2, 2});
    EXPECT_TRUE(NextFrame().up);

    pointer.FingerDown(3, {60, 60});
    pointer.MouseMove({5, 5}); // hovering mouse does not steal a held finger's position
    // A mouse release without a mouse press must not lift the finger's hold.
    pointer.MouseUp({5, 5});
    auto f = NextFrame();
    EXPECT_TRUE(f.held);
    EXPECT_EQ(f.position, glm::vec2(60, 60));
}

TEST(PointerMerger, HoveringMouseMovesTheFreePointer) {
    PointerMerger pointer;
    pointer.MouseMove({42, 43});
    auto f = NextFrame();
    EXPECT_FALSE(f.held);
    EXPECT_EQ(f.position, glm::vec2(42, 43));
}

TEST(PointerMerger, AfterFocusLossAnotherSourceCanPress) {
    PointerMerger pointer;
    pointer.FingerDown(1, {10, 10});
    NextFrame();
    // The merger has to forget finger 1, which never sends a release here; as long as it owned the
    // pointer, the mouse press below would be ignored.
    pointer.Reset();
    Input::QueueFocusChanged(false);
    EXPECT_TRUE(NextFrame().up); // Input lifts the held pointer itself
    Input::QueueFocusChanged(true);
    pointer.MouseDown({20, 20});
    auto f = NextFrame();
    EXPECT_TRUE(f.down);
    EXPECT_EQ(f.position, glm::vec2(20, 20));
}

} // namespace
} // namespace stopgo::platform
