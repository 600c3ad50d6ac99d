/*
 * Feeds pointer, focus and quit events into Input's queue and checks what the game reads after
 * BeginFrame. The main test is table-driven: a case lists its frames, the events queued before
 * each and the expected state as a short text. BeginFrame applies queued events in order but shows
 * at most one press or release per frame, leaving the rest for later frames. Two further tests
 * cover presses captured by an overlay and the focus callback.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using stopgo::platform::Input;

namespace {

enum class Ev { Down, Move, Up, FocusLost, FocusGained, Quit };

struct Queued {
    Ev ev;
    // Focus and quit events do not use the position, so table rows may leave it out.
    glm::vec2 pos{0.f};
};

// What the backend queues before one frame's BeginFrame, and what the game should read in it.
struct Frame {
    std::vector<Queued> queued;
    std::string expected;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void QueueEvent(const Queued& q) {
    switch (q.ev) {
    case Ev::Down:
        Input::QueuePointerDown(q.pos);
        break;
    case Ev::Move:
        Input::QueuePointerMove(q.pos);
        break;
    case Ev::Up:
        Input::QueuePointerUp(q.pos);
        break;
    case Ev::FocusLost:
        Input::QueueFocusChanged(false);
        break;
    case Ev::FocusGained:
        Input::QueueFocusChanged(true);
        break;
    case Ev::Quit:
        Input::QueueQuit();
        break;
    }
}

// The game's view of one frame, e.g. "down held @3,4 unfocused".
std::string Observed() {
    std::string s;
    auto word = [&](bool on, const char* w) {
        if (on) {
            // Adds a space except before the first word. The position below is written in each
            // frame, so the words after it get their space too.
            s += s.empty() ? "" : " ";
            s += w;
        }
    };
    word(Input::GetPointerDown(), "down");
    word(Input::GetPointer(), "held");
    word(Input::GetPointerUp(), "up");
    const glm::vec2 p = Input::PointerPosition();
    // Coordinates are cut to whole numbers, which loses nothing because the table uses whole ones.
    s += (s.empty() ? "@" : " @") + std::to_string(static_cast<int>(p.x)) + "," +
         std::to_string(static_cast<int>(p.y));
    word(!Input::IsFocused(), "unfocused");
    word(Input::QuitRequested(), "quit");
    return s;
}

class InputEvents : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(InputEvents, ReachTheGameInOrderWithOneTransitionPerFrame) {
    const Case& c = GetParam();
    // Input keeps its state between the frames of a case, so events held back by one BeginFrame
    // turn up after the next.
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        for (const auto& q : c.frames[i].queued) {
            QueueEvent(q);
        }
        Input::BeginFrame();
        EXPECT_EQ(Observed(), c.frames[i].expected) << "frame " << i + 1;
    }
}

// A frame written with {} queues nothing, so what it shows was held back or carried over from
// before. Down, Up, Down in one frame reads as a press, then a release, then a second press in the
// third frame. Once a release is held back, the events behind it wait too: a move to 8,8 is
// applied together with that release, which is then read at 8,8 and not at 2,2. A focus loss lifts
// a held pointer itself, so the real Up after it finds nothing to release.
INSTANTIATE_TEST_SUITE_P(
    Table, InputEvents,
    testing::Values(
        Case{"TapInsideOneFrame",
             {{{{Ev::Down, {3, 4}}, {Ev::Up, {3, 4}}}, "down held @3,4"}, {{}, "up @3,4"}, {{}, "@3,4"}}},
        Case{"DownUpDownInOneFrame",
             {{{{Ev::Down, {1, 1}}, {Ev::Up, {2, 2}}, {Ev::Down, {5, 5}}}, "down held @1,1"},
              {{}, "up @2,2"},
              {{}, "down held @5,5"},
              {{}, "held @5,5"}}},
        Case{"ReleaseThenPressInOneFrame",
             {{{{Ev::Down, {1, 1}}}, "down held @1,1"},
              {{{Ev::Up, {1, 1}}, {Ev::Down, {6, 6}}}, "up @1,1"},
              {{}, "down held @6,6"}}},
        Case{"MoveWhileHeld",
             {{{{Ev::Down, {1, 1}}}, "down held @1,1"},
              {{{Ev::Move, {4, 2}}, {Ev::Move, {9, 7}}}, "held @9,7"},
              {{{Ev::Up, {9, 8}}}, "up @9,8"}}},
        Case{"MovesAfterADeferredReleaseWaitWithIt",
             {{{{Ev::Down, {1, 1}}, {Ev::Up, {2, 2}}, {Ev::Move, {8, 8}}}, "down held @1,1"},
              {{}, "up @8,8"}}},
        Case{"FocusLossWhileHeldLiftsThePointer",
             {{{{Ev::Down, {1, 1}}}, "down held @1,1"},
              {{{Ev::FocusLost}, {Ev::Up, {1, 1}}}, "up @1,1 unfocused"},
              {{{Ev::FocusGained}}, "@1,1"}}},
        Case{"FocusLossInThePressFrameWaitsForTheNextFrame",
             {{{{Ev::Down, {1, 1}}, {Ev::FocusLost}}, "down held @1,1"}, {{}, "up @1,1 unfocused"}}},
        Case{"UpWithoutDownIsIgnored",
             {{{{Ev::Up, {2, 3}}}, "@2,3"}, {{{Ev::Down, {2, 3}}}, "down held @2,3"}}},
        Case{"SecondDownWhileHeldIsNoNewPress",
             {{{{Ev::Down, {1, 1}}}, "down held @1,1"}, {{{Ev::Down, {2, 2}}}, "held @2,2"}}},
        Case{"QuitIsOrderedAndSticks",
             {{{{Ev::Down, {1, 1}}, {Ev::Up, {1, 1}}, {Ev::Quit}}, "down held @1,1"},
              {{}, "up @1,1 quit"},
              {{}, "@1,1 quit"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Input, OverlayUnderThePointerSwallowsPressesButNotAReleaseOfAnEarlierPress) {
    // Set before the press is processed, so the press is hidden from the game, and so is the
    // release that belongs to it.
    Input::SetPointerCapturedByOverlay(true);
    Input::QueuePointerDown({1, 1});
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointer());
    Input::QueuePointerUp({1, 1});
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerUp()) << "the game never saw that press";

    Input::SetPointerCapturedByOverlay(false);
    Input::QueuePointerDown({2, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    Input::SetPointerCapturedByOverlay(true); // dragged onto the panel while held
    Input::QueuePointerUp({3, 3});
    Input::BeginFrame();
    // The game saw this press begin, so it must also see it end, or it would go on treating the
    // pointer as held.
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST(Input, FocusChangesAreDeliveredOnceEachAfterTheFrameStateIsSettled) {
    std::vector<std::string> seen;
    auto sub = Input::OnFocusChanged().Add([&](bool focused) {
        // Reading GetPointerUp inside the callback shows whether the frame's pointer state was
        // already in place when the listener ran.
        seen.push_back(std::string(focused ? "gained" : "lost") + (Input::GetPointerUp() ? " up" : ""));
    });
    Input::QueuePointerDown({1, 1});
    Input::BeginFrame();
    Input::QueueFocusChanged(false);
    // A repeated loss is no change, so it must not cause a second "lost" entry.
    Input::QueueFocusChanged(false);
    Input::BeginFrame();
    Input::QueueFocusChanged(true);
    Input::BeginFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"lost up", "gained"}));
}
