/*
 * Tests the headless harness itself: its frame stepping and clocks, touches by position and by
 * object path, RunUntil, and what it leaves behind when destroyed. A function passed to the
 * constructor fills the scene and stores what the test needs in a file-level global. Those globals
 * point into the scene of the latest game, so they are to be read only while that game is alive.
 */
#include "support/HeadlessGame.h"

#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace stopgo::test {
namespace {

using platform::Input;

// Records what the pointer looked like to the game in each frame's Update.
class PointerProbe final : public platform::Component {
public:
    struct Seen {
        bool down, held, up;
        glm::vec2 position;
    };
    // One entry per Update, so the index is the frame number counted from the first step, and the
    // size is the number of frames run.
    std::vector<Seen> frames;

protected:
    void Update() override {
        // The values follow the order of Seen's fields: down, held, up, position.
        frames.push_back(
            {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::PointerPosition()});
    }
};

// Set again by each InstallProbe and not cleared when a game ends, so it dangles between games.
PointerProbe* g_probe = nullptr;

void InstallProbe(platform::Engine&) {
    g_probe = &platform::GameObject::Create("Probe").AddComponent<PointerProbe>();
}

TEST(HeadlessGame, StepsFramesAtASixtiethOfASecond) {
    HeadlessGame game{InstallProbe};
    game.Step(30);
    EXPECT_EQ(game.Frames(), 30);
    EXPECT_EQ(game.GetEngine().FramesRun(), 30);
    EXPECT_EQ(game.Backend().FramesRendered(), 30);
    EXPECT_EQ(g_probe->frames.size(), 30u);
    // 30 frames at 1/60 s make 0.5 s. The real-time clock is expected to agree, so it too must
    // follow the frames and not the time the test takes to run.
    EXPECT_NEAR(platform::Time::TimeSinceStart(), 0.5, 1e-4);
    EXPECT_NEAR(platform::Time::RealTimeSinceStartup(), 0.5, 1e-4);
}

TEST(HeadlessGame, PressAndReleaseAreSeenInTheFramesTheyRun) {
    HeadlessGame game{InstallProbe};
    game.Press({100.f, 200.f});
    game.Step();
    game.Move({120.f, 260.f});
    game.Release();
    game.Step();

    // Press, Move and Release each run a frame of their own, and the two Steps add one each: 5 in
    // all. Entry 0 is the press, 2 the move and 3 the release.
    ASSERT_EQ(g_probe->frames.size(), 5u);
    const auto& f = g_probe->frames;
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
    EXPECT_EQ(f[0].position, glm::vec2(100.f, 200.f));
    // The press edge lasts a single frame; after it the pointer is only held.
    EXPECT_TRUE(!f[1].down && f[1].held && !f[1].up);
    EXPECT_TRUE(f[2].held);
    EXPECT_EQ(f[2].position, glm::vec2(120.f, 260.f));
    EXPECT_TRUE(!f[3].held && f[3].up);
    EXPECT_EQ(f[3].position, glm::vec2(120.f, 260.f)); // released where the finger was
    EXPECT_TRUE(!f[4].down && !f[4].held && !f[4].up);
}

TEST(HeadlessGame, TapIsAPressFrameThenAReleaseFrame) {
    HeadlessGame game{InstallProbe};
    game.Tap(game.ScreenCenter());
    ASSERT_EQ(g_probe->frames.size(), 2u);
    EXPECT_TRUE(g_probe->frames[0].down);
    EXPECT_TRUE(g_probe->frames[1].up);
    // The centre at (270, 480) corresponds to a screen of 540 by 960, which the button positions
    // further down rely on as well.
    EXPECT_EQ(g_probe->frames[1].position, glm::vec2(270.f, 480.f));
}

// Two buttons under a "Screen" panel of an unscaled canvas; each counts its clicks.
struct TwoButtons {
    int play = 0;
    int other = 0;
    platform::GameObject* playObject = nullptr;
    std::vector<platform::Subscription> subscriptions;
};
TwoButtons g_buttons;

void InstallButtons(platform::Engine&) {
    // The global outlives each game, so counts and subscriptions from an earlier test are dropped
    // before new ones are made.
    g_buttons = {};
    auto& canvas = platform::GameObject::Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& screen =
        platform::RectTransform::Of(platform::GameObject::Create("Screen", &canvas.GetTransform()));
    screen.Stretch();
    // The clicks argument must be a field of g_buttons: the handler keeps a reference to it long
    // after this lambda has returned.
    auto button = [&](const char* name, glm::vec2 position, int& clicks) -> platform::GameObject& {
        auto& object = platform::GameObject::Create(name, &screen.GetTransform());
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({120.f, 60.f});
        object.AddComponent<platform::Image>();
        g_buttons.subscriptions.push_back(
            object.AddComponent<platform::Button>().OnClick().Add([&clicks] { ++clicks; }));
        return object;
    };
    // Offsets are from the screen's centre. The two buttons sit on opposite sides of it, so a tap
    // that misses its target does not land on the other one by a small error.
    g_buttons.playObject = &button("PlayButton", {-100.f, -200.f}, g_buttons.play);
    button("OtherButton", {100.f, 200.f}, g_buttons.other);
}

TEST(HeadlessGame, TapPathClicksTheElementThereWithARealTouch) {
    HeadlessGame game{InstallButtons};
    game.Step(); // the first layout and draw, which touches are hit-tested against
    EXPECT_TRUE(game.TapPath("Screen/PlayButton"));
    // One frame from the Step above and two from the tap make 3.
    EXPECT_EQ(game.Frames(), 3) << "a press frame and a release frame";
    EXPECT_EQ(g_buttons.play, 1);
    EXPECT_EQ(g_buttons.other, 0);
    // From the centre (270, 480): 270 - 100 = 170, and 480 + 200 = 680, because the anchored y of
    // -200 points down while pointer y grows downwards.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(170.f, 680.f)) << "the button's centre, y down";
}

TEST(HeadlessGame, TapPathIsFalseAndRunsNoFrameWhenNothingActiveMatches) {
    HeadlessGame game{InstallButtons};
    game.Step();
    // Three ways to fail: no such child, the right child under the wrong parent, and a matching
    // object that is inactive. The frame count stays at the 1 from the Step above, so a failed
    // lookup costs no game time.
    EXPECT_FALSE(game.TapPath("Screen/MissingButton"));
    EXPECT_FALSE(game.TapPath("Elsewhere/PlayButton"));
    g_buttons.playObject->SetActive(false);
    EXPECT_FALSE(game.TapPath("Screen/PlayButton"));
    EXPECT_EQ(game.Frames(), 1);
    EXPECT_EQ(g_buttons.play + g_buttons.other, 0);
}

TEST(HeadlessGame, RunUntilStopsAtTheFrameTheConditionHolds) {
    HeadlessGame game;
    // The condition is checked before a step is taken, so the run ends with exactly 7 frames and
    // not 8.
    EXPECT_TRUE(game.RunUntil([&] { return game.Frames() >= 7; }, 100));
    EXPECT_EQ(game.Frames(), 7);
    EXPECT_TRUE(game.RunUntil([] { return true; }, 100)); // already true: no frame runs
    EXPECT_EQ(game.Frames(), 7);
}

TEST(HeadlessGame, RunUntilGivesUpAfterMaxFrames) {
    HeadlessGame game;
    EXPECT_FALSE(game.RunUntil([] { return false; }, 12));
    // All 12 frames are used up before it reports failure; the limit counts frames, not checks.
    EXPECT_EQ(game.Frames(), 12);
}

TEST(HeadlessGame, KeepsPrefsInItsOwnFolderAndRemovesIt) {
    std::filesystem::path folder;
    {
        HeadlessGame game;
        // Copied out, because the game that owns the folder is gone when the path is checked
        // again.
        folder = game.DataDir();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        platform::Prefs::SetInt("coins", 12);
        EXPECT_TRUE(platform::Prefs::Save());
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(platform::Prefs::IsOpen());
}

TEST(HeadlessGame, TearsDownItsSceneSoTheNextGameStartsEmpty) {
    {
        HeadlessGame game{InstallProbe};
        game.Step();
    }
    // Counted before the second game is built, so its own components cannot blur the result.
    EXPECT_EQ(platform::SceneManager::LiveComponentCount(), 0u);
    // Made without an install function, so a PointerProbe found here could only be a leftover of
    // the first game.
    HeadlessGame second;
    EXPECT_EQ(platform::SceneManager::FindObjectOfType<PointerProbe>(), nullptr);
}

} // namespace
} // namespace stopgo::test
