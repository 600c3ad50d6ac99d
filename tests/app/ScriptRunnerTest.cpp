/*
 * Drives ScriptRunner from text to finished run: script text is parsed into timed actions, and
 * these are then played against a headless game. The parsing tests look at the actions or at the
 * error string, while the playing tests go through Play, which wraps each game step in BeforeStep
 * and AfterStep. InstallButton builds a small scene whose probe and button write to the globals
 * g_seen and g_clicks, and the tests read these once Play returns. Failures during play do not
 * stop the run; they are counted by Failed and handed over by TakeMessages.
 */
#include "app/autoplay/ScriptRunner.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace stopgo::app {
namespace {

using Kind = ScriptRunner::Kind;

// For scripts that must parse. A failure is recorded with the parser's own message, and an empty
// runner is returned so that the calling test can go on without dereferencing an empty result.
ScriptRunner Parsed(std::string_view text) {
    std::string error;
    auto script = ScriptRunner::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : ScriptRunner{};
}

TEST(ScriptRunner, ReadsEveryActionInFrameOrderKeepingFileOrderWithinAFrame) {
    const ScriptRunner script = Parsed("# level one\n"
                                       "\n"
                                       "120 play\n"
                                       "  90   tap   LobbyScreen/PlayButton  \r\n"
                                       "130 press\n"
                                       "130 screenshot shots/mid run.png\n"
                                       "0 release\n");
    const auto& a = script.Actions();
    // Must stop the test on a mismatch: the loop below indexes `want` by the size of `a`, so a
    // sixth action would read past the array.
    ASSERT_EQ(a.size(), 5u);
    struct Want {
        std::int64_t frame;
        Kind kind;
        std::string argument;
        int line;
    };
    const Want want[] = {{0, Kind::Release, "", 7},
                         {90, Kind::Tap, "LobbyScreen/PlayButton", 4},
                         {120, Kind::Play, "", 3},
                         {130, Kind::Press, "", 5},
                         {130, Kind::Screenshot, "shots/mid run.png", 6}};
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].frame, want[i].frame) << i;
        EXPECT_EQ(a[i].kind, want[i].kind) << i;
        EXPECT_EQ(a[i].argument, want[i].argument) << i;
        EXPECT_EQ(a[i].line, want[i].line) << i;
    }
    // Finished means that no action is left to play, so a script without actions is finished
    // before its first frame.
    EXPECT_FALSE(script.Finished());
    EXPECT_TRUE(Parsed("# nothing but a comment\n").Finished());
}

TEST(ScriptRunner, RefusesABadLineNamingItAndWhy) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each expected text is only the beginning of the message, so some entries leave out the
    // explanation at the end. The first case has a valid line before the bad one: one bad line
    // refuses the whole script.
    const Case cases[] = {
        {"10 press\nsoon press", "line 2: the frame 'soon' is not a whole number of 0 or more"},
        {"-1 press", "line 1: the frame '-1'"},
        {"1.5 press", "line 1: the frame '1.5'"},
        {"\n\n7", "line 3: an action is missing"},
        {"7 jump", "line 1: unknown action 'jump' (press, release, tap, play or screenshot)"},
        {"7 tap", "line 1: tap needs a UI path"},
        {"7 screenshot   ", "line 1: screenshot needs a file"},
        {"7 press hard", "line 1: unexpected text 'hard' after the action"},
        {"7 tap LobbyScreen/PlayButton twice", "line 1: unexpected text 'twice'"},
        {"7 PRESS", "line 1: unknown action 'PRESS'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(c.text, error)) << c.text;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "for '" << c.text << "' got: " << error;
    }
}

TEST(ScriptRunner, LoadNamesTheFileInItsErrors) {
    std::string error;
    EXPECT_FALSE(ScriptRunner::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.txt: No such file or directory");

    const test::TemporaryFolder folder;
    // A folder or a FIFO is refused at once, never waited on.
    EXPECT_FALSE(ScriptRunner::Load(folder.Path(), error));
    EXPECT_EQ(error, "cannot read " + folder.Path().string() + ": not a regular file");
    const auto fifo = folder.Path() / "fifo";
    // Has to succeed for the next check to mean anything: without the FIFO, Load would fail merely
    // because the path is missing. Mode 0600 lets the owner read it, so permissions are not the
    // reason for the refusal either.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nothing opens the FIFO for writing, so an ordinary blocking open for reading would hang the
    // test here instead of failing it.
    EXPECT_FALSE(ScriptRunner::Load(fifo, error));

    const auto file = folder.Path() / "script.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << "0 press\n5 hold\n";
    EXPECT_FALSE(ScriptRunner::Load(file, error));
    EXPECT_EQ(error.rfind(file.string() + ": line 2: unknown action 'hold'", 0), 0u) << error;
}

// A button in the middle of an unscaled canvas that counts its clicks, and a probe that records
// what the pointer looked like to the game in each frame.
struct Seen {
    bool down, held, up;
    glm::vec2 position;
    // Lets a whole frame be compared in one EXPECT_EQ; the positions must then match exactly,
    // without tolerance.
    bool operator==(const Seen&) const = default;
};
int g_clicks = 0;
std::vector<Seen> g_seen;
// Keeps the click subscription beyond the end of InstallButton, until the next install clears it.
std::vector<platform::Subscription> g_subscriptions;

class PointerProbe final : public platform::Component {
protected:
    // Adds one entry per call. With one call per game step, the index into g_seen is the frame
    // number.
    void Update() override {
        using platform::Input;
        g_seen.push_back(
            {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::PointerPosition()});
    }
};

void InstallButton(platform::Engine&) {
    // The globals outlive each game, so they are reset here; otherwise clicks and frames from an
    // earlier test would be counted again.
    g_clicks = 0;
    g_seen.clear();
    g_subscriptions.clear();
    platform::GameObject::Create("Probe").AddComponent<PointerProbe>();
    auto& canvas = platform::GameObject::Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    // The object names matter: scripts tap this button by the path Canvas/OkButton.
    auto& object = platform::GameObject::Create("OkButton", &canvas.GetTransform());
    platform::RectTransform::Of(object).SetSizeDelta({200.f, 80.f});
    object.AddComponent<platform::Image>();
    g_subscriptions.push_back(object.AddComponent<platform::Button>().OnClick().Add([] { ++g_clicks; }));
}

// Steps the game through frames [0, frames) as the runner does, with the script around each step.
void Play(test::HeadlessGame& game, ScriptRunner& script, int frames,
          const ScriptRunner::ScreenshotFn& shoot = {}) {
    for (int frame = 0; frame < frames; ++frame) {
        // Comes before the step so that a touch scripted for this frame is seen by the game in the
        // same frame. The position is where a plain press lands; a tap uses the place of its UI
        // element instead.
        script.BeforeStep(frame, {100.f, 100.f});
        game.Step();
        // Comes after the step, once the frame that a screenshot is meant to show has been played.
        // An empty `shoot` stands for a run without a window.
        script.AfterStep(frame, shoot);
    }
}

TEST(ScriptRunner, TouchesReachTheGameOnTheirFrames) {
    test::HeadlessGame game{InstallButton};
    ScriptRunner script = Parsed("2 press\n4 release\n6 tap Canvas/OkButton\n");
    // Nine frames, 0 to 8, leave room for the tap of frame 6 to be released in frame 7.
    Play(game, script, 9);

    const glm::vec2 pointer{100.f, 100.f};
    const glm::vec2 button{270.f, 480.f}; // the screen's centre
    ASSERT_EQ(g_seen.size(), 9u);
    // The press shows as down and held in frame 2, as held alone in frame 3 and as up in frame 4.
    // A tap is the same sequence squeezed into two frames: down in 6, up in 7.
    EXPECT_EQ(g_seen[2], (Seen{true, true, false, pointer}));
    EXPECT_EQ(g_seen[3], (Seen{false, true, false, pointer}));
    EXPECT_EQ(g_seen[4], (Seen{false, false, true, pointer}));
    EXPECT_EQ(g_seen[6], (Seen{true, true, false, button}));
    EXPECT_EQ(g_seen[7], (Seen{false, false, true, button}));
    // Only the tap clicks. The button covers x 170 to 370 and y 440 to 520, so the press at (100,
    // 100) misses it.
    EXPECT_EQ(g_clicks, 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.Failed(), 0);
    EXPECT_TRUE(script.TakeMessages().empty());
}

TEST(ScriptRunner, WhatFailsWhilePlayingIsKeptWithItsLine) {
    test::HeadlessGame game{InstallButton};
    ScriptRunner script = Parsed("1 tap Canvas/MissingButton\n"
                                 "2 play\n"
                                 "3 screenshot a.png\n"
                                 "4 screenshot b.png\n"
                                 "50 press\n");
    // Reports success for a.png alone, so b.png plays the part of a file that cannot be written.
    const auto shoot = [](const std::filesystem::path& file) { return file == "a.png"; };
    Play(game, script, 6, shoot);
    // Needed before the results are read: only frames 0 to 5 were played, and the press waiting
    // for frame 50 is expected among the failures.
    script.EndRun();
    EXPECT_EQ(script.Failed(), 4);
    const std::vector<std::string> want{
        "line 1: nothing to tap at \"Canvas/MissingButton\"", "line 2: play: no level stands at its start",
        "line 4: screenshot b.png could not be written", "line 5: frame 50 was never reached"};
    EXPECT_EQ(script.TakeMessages(), want);
    EXPECT_TRUE(script.TakeMessages().empty()) << "each message is given once";
}

TEST(ScriptRunner, WithoutAWindowScreenshotsAreSkippedWithANote) {
    test::HeadlessGame game;
    ScriptRunner script = Parsed("1 screenshot shot.png\n");
    // No screenshot function is passed. Two steps are enough to reach frame 1.
    Play(game, script, 2);
    // A skipped screenshot leaves a message but does not count as a failure.
    EXPECT_EQ(script.Failed(), 0);
    EXPECT_EQ(script.TakeMessages(),
              std::vector<std::string>{"line 1: no window, screenshot shot.png skipped"});
}

} // namespace
} // namespace stopgo::app
