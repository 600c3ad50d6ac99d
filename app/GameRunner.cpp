/*
 * Takes parsed options through a whole process run and turns the outcome into an exit code. Run
 * checks the scene and script, seeds the random source and opens the data stores before it builds
 * the backend, the engine and the game. RunFrames then drives the loop: poll events, let the
 * autoplayer and script act, step the engine, look for a reason to end, take the last screenshot,
 * present. It leaves its findings in a RunResult that Run reads afterwards. Progress is printed as
 * status lines, many of them from callbacks subscribed before the loop starts.
 */
#include "app/GameRunner.h"

#include "app/FramePacer.h"
#include "app/GameInstall.h"
#include "app/ScreenshotWriter.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/RunStateHash.h"
#include "app/autoplay/ScriptRunner.h"
#include "app/scenes/RenderTestScene.h"
#include "app/scenes/UiTestScene.h"
#include "consent/AnalyticsConsentBridge.h"
#include "consent/GDPRWindowController.h"
#include "consent/UserConsentManager.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/levels/LevelLoader.h"
#include "integration/ads/AdsService.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/backend/sdl_gl/SdlGlBackend.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/consent/ConsentFormSdk.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "platform/sdk/identity/AppIdProvider.h"
#include "platform/sdk/notifications/LocalNotificationsSdk.h"
#include "ui/service/UIService.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace stopgo::app {

namespace {

using platform::Engine;
using platform::IBackend;

// Headless, start-up that has not reached the lobby after this much simulated time never will:
// every wait it has either answers or times out well before.
constexpr double kStartupLimitSeconds = 180.0;
constexpr float kReferencePhoneDpi = 420.f;
constexpr float kReferencePhoneWidth = 1080.f;

// The handler can interrupt the loop at any point, so it only sets this flag, and volatile
// sig_atomic_t is the type the language allows for that. RunFrames tests it between frames, so a
// frame in progress is completed first.
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Status lines bypass the log, which the game may switch off.
void Status(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Standard output is usually block-buffered when it goes to a pipe; without the flush a
    // follower would see the lines late, and a killed process would lose them.
    std::fflush(stdout);
}

// A variable that is set but empty counts as no display. A true result only means a window is
// worth trying, since opening it can still fail.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return true;
        }
    }
    return false;
}

// Never returns null. A window that fails to open falls back to the null backend, so a run can be
// headless without --headless; later code therefore asks the backend's IsHeadless() and not
// options.headless.
std::unique_ptr<IBackend> CreateBackend(const RunnerOptions& options) {
    if (!options.headless && HasDisplay()) {
        auto window = std::make_unique<platform::SdlGlBackend>();
        if (window->Init()) {
            return window;
        }
        platform::Log::Error("[Runner] no window could be opened; running headless");
    }
    auto null = std::make_unique<platform::NullBackend>();
    null->Init();
    return null;
}

// random_device gives 32 bits a call, so two draws are joined to fill a 64-bit seed. Run prints
// the seed in its startup line, so a run begun without --seed can be repeated by passing that
// number.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct RunResult {
    std::int64_t frames = 0;
    bool screenshotWritten = false;
    bool startupReported = false;
    bool saveFailed = false;
    std::string stuck; // why a headless run gave up waiting; empty when it did not
};

// Reads what the backend has drawn but not yet presented, so it belongs between engine.Step and
// Present. False means that either the pixel read or the PNG write failed.
bool WriteScreenshot(IBackend& backend, const std::filesystem::path& file) {
    platform::FrameImage image;
    return backend.ReadPixels(image) && ScreenshotWriter::WritePng(image, file);
}

// Called after each step and once more after EndRun, so messages from the script's closing are
// printed as well.
void ReportScript(ScriptRunner& script) {
    for (const std::string& message : script.TakeMessages()) {
        Status("script: " + message);
    }
}

// The ui-test scene's text boxes, for the picture test to look for glyphs there.
void ReportTextBoxes() {
    for (const UiTestScene::TextBox& box : UiTestScene::TextBoxes()) {
        Status("ui-test: text " + box.name + " " + std::to_string(box.pixels.x) + " " +
               std::to_string(box.pixels.y) + " " + std::to_string(box.pixels.z) + " " +
               std::to_string(box.pixels.w));
    }
}

using StatsClock = std::chrono::steady_clock;

double MillisecondsSince(StatsClock::time_point from) {
    return std::chrono::duration<double, std::milli>(StatsClock::now() - from).count();
}

// snprintf cuts a text that would not fit the buffer and never writes past it. Fixed(16.666, 2)
// gives "16.67".
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// --stats: once a second the frames per second, the busy time of a frame (before the pacer's
// sleep) and the last frame's draw calls and triangles; at the end the same over the whole run,
// with the most draw calls any frame made. Wall-clock time, so it measures, it does not simulate.
class StatsPrinter {
public:
    // The cast yields null for a backend that is not the SDL window. Draw calls and triangles then
    // print as 0, while the timings are still measured.
    StatsPrinter(const IBackend& backend, StatsClock::time_point processStart)
        : _window(dynamic_cast<const platform::SdlGlBackend*>(&backend)), _processStart(processStart) {}

    void FrameDrawn(double busyMs) {
        const platform::RenderStats drawn = _window ? _window->LastFrameStats() : platform::RenderStats{};
        if (!_firstDrawn) {
            // The first frame's start-up cost stays out of the rates.
            Status("stats: first frame shown after " + Fixed(MillisecondsSince(_processStart), 1) + " ms");
            // Both clocks start once the first frame has been shown, and that frame is added to
            // neither total, so the counted frames and the elapsed time cover the same span.
            _runStart = _secondStart = StatsClock::now();
            _firstDrawn = true;
        } else {
            Add(_second, busyMs, drawn);
            Add(_total, busyMs, drawn);
        }
        // The rate is divided by the real length of the interval, not by a flat second: 60 frames
        // in 1016 ms print as fps=59.1. The draw calls and triangles on this line belong to the
        // frame just drawn and are not averages.
        if (MillisecondsSince(_secondStart) >= 1000.0) {
            Status("stats: " + Line(_second, MillisecondsSince(_secondStart)) + " draws=" +
                   std::to_string(drawn.drawCalls) + " triangles=" + std::to_string(drawn.triangles));
            _second = Totals{};
            _secondStart = StatsClock::now();
        }
    }

    // Adds 1 to put the first frame back into the printed count, while the rate uses the counted
    // frames alone. With 301 frames shown and 5 s passed since the first, it prints frames=301 and
    // fps=60.0. A run of one frame or none prints nothing here.
    void Finish() const {
        if (_total.frames > 0) {
            Status("stats: run frames=" + std::to_string(_total.frames + 1) + " " +
                   Line(_total, MillisecondsSince(_runStart)) + " draws_max=" +
                   std::to_string(_total.maxDraws) + " triangles_max=" + std::to_string(_total.maxTriangles));
        }
    }

private:
    struct Totals {
        std::int64_t frames = 0; // counted into the sums
        double busyMs = 0.0;
        int maxDraws = 0;
        std::int64_t maxTriangles = 0;
    };

    static void Add(Totals& t, double busyMs, const platform::RenderStats& drawn) {
        ++t.frames;
        t.busyMs += busyMs;
        t.maxDraws = std::max(t.maxDraws, drawn.drawCalls);
        t.maxTriangles = std::max(t.maxTriangles, drawn.triangles);
    }

    // fps comes from the elapsed time, frame_ms from the busy time alone: 60 frames with 240 ms
    // busy in 1000 ms give fps=60.0 frame_ms=4.00. Zero frames are divided as one and zero elapsed
    // time gives 0.0, so neither division is by zero.
    static std::string Line(const Totals& t, double elapsedMs) {
        const double frames = static_cast<double>(std::max<std::int64_t>(t.frames, 1));
        return "fps=" + Fixed(elapsedMs > 0.0 ? static_cast<double>(t.frames) * 1000.0 / elapsedMs : 0.0, 1) +
               " frame_ms=" + Fixed(t.busyMs / frames, 2);
    }

    const platform::SdlGlBackend* _window;
    StatsClock::time_point _processStart;
    StatsClock::time_point _runStart;
    StatsClock::time_point _secondStart;
    Totals _second;
    Totals _total;
    bool _firstDrawn = false;
};

// game is null for a developer scene, which has no start-up to report.
// Fills result as it goes, so a frame that throws still leaves the frames run so far.
void RunFrames(const RunnerOptions& options, IBackend& backend, Engine& engine, const InstalledGame* game,
               ScriptRunner* script, StatsClock::time_point processStart, RunResult& result) {
    // With simulated time each step is 1 / frameRate seconds whatever the machine's speed, which
    // lets a seed replay a run. Otherwise the engine is stepped by the measured wall time.
    const bool simulatedTime = backend.IsHeadless() || options.fixedStep;
    FramePacer pacer;
    StatsPrinter stats(backend, processStart);
    result.startupReported = game == nullptr;
    // Each screen shown is a status line, so runs can be followed without a window.
    auto screenLines = ui::UIService::ScreenShown().Add(
        [](types::EScreenType type) { Status("screen: " + std::string(types::NameOf(type))); });
    auto popupLines = ui::UIService::PopupShown().Add(
        [](types::EPopupType type) { Status("popup: " + std::string(types::NameOf(type))); });
    auto scheduledLines =
        platform::LocalNotificationsSdk::OnScheduled().Add([](const platform::LocalNotification& n) {
            Status("notification: " + n.channel + " " + std::to_string(n.id) + " at " +
                   platform::Clock::FormatLocal(n.fireTime));
        });
    auto cancelLines = platform::LocalNotificationsSdk::OnCancelled().Add(
        [](int id) { Status("notification: cancel " + std::to_string(id)); });
    auto gdprLines = consent::GDPRWindowController::Shown().Add(
        [](std::string_view name) { Status("screen: " + std::string(name)); });
    auto formLines = platform::ConsentFormSdk::FormShown().Add(
        [](std::string_view name) { Status("popup: " + std::string(name)); });
    auto consentLine = consent::UserConsentManager::FlowFinished().Add(
        [] { Status("consent: " + consent::AnalyticsConsentBridge::LastSignals().Text()); });
    auto skippedLines = gameplay::LevelLoader::LevelSkipped().Add(
        [](const frame::LevelConfig& broken, const frame::LevelConfig& next) {
            Status("level: level " + std::to_string(broken.Id) + " cannot be built; trying level " +
                   std::to_string(next.Id));
        });
    // Progress that never reached the disk must not pass for a good run; one line per new reason.
    auto saveLines = frame::LocalSaveLoadService::SaveFailed().Add(
        [&result, last = std::string()](const std::string& reason) mutable {
            // The flag is set on each failure, but a line is printed only when the reason differs
            // from the last one printed: reasons A, A, B, A give three lines. The flag lives in
            // Run's result, so it still counts after the loop has ended.
            result.saveFailed = true;
            if (reason != last) {
                Status("save: failed " + reason);
                last = reason;
            }
        });
    auto adLines = integration::AdsService::Reports().Add(
        [](std::string_view kind, std::string_view placement, std::string_view outcome) {
            Status("ad: " + std::string(kind) + " " + std::string(placement) + " " + std::string(outcome));
        });
    // Stays empty for a developer scene, where --autoplay has no levels to play, so each use below
    // tests it first.
    std::optional<Autoplayer> autoplayer;
    if (options.autoplay && game) {
        autoplayer.emplace(options.levels, [](const std::string& line) { Status(line); });
    }
    // The limit is tested before a frame begins: with --frames 3 the frames numbered 0, 1 and 2
    // run. Turns spent minimised do not raise the count.
    while (!g_stopSignal && !(options.frames && result.frames >= *options.frames)) {
        backend.PollEvents();
        if (backend.IsMinimized()) {
            // A minimised game is paused, as a phone app in the background: no frames at all.
            engine.SetPaused(true);
            // The sleep keeps the loop from spinning while it still polls about 20 times a second
            // for the window to come back. Restarting the pacer keeps the pause from being
            // measured as one long frame, and continue leaves the frame count and the script where
            // they were.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pacer.Restart();
            continue;
        }
        engine.SetPaused(false);

        const auto frameStart = StatsClock::now();
        // Called with simulated time too, because EndFrame works out its deadline from the frame
        // start recorded here; only the measured value goes unused then.
        const float measured = pacer.BeginFrame();
        // Overlays are answered from the first frame on, so one that comes up during start-up does
        // not have to wait for play. BeforeStep is held back until start-up has been reported.
        if (autoplayer) {
            autoplayer->AnswerOverlays();
        }
        if (autoplayer && result.startupReported) {
            autoplayer->BeforeStep();
        }
        if (script) {
            // The script gets the number of frames already completed, so the first frame is 0.
            // AfterStep sees the same number, since the counter rises only after it. The second
            // argument is the centre of the window.
            script->BeforeStep(result.frames, glm::vec2(backend.WindowSize()) * 0.5f);
        }
        if (simulatedTime) {
            engine.Step(1.f / static_cast<float>(options.frameRate));
        } else {
            engine.Step(measured, measured);
        }
        if (script) {
            // Stays an empty function in a headless run, where there is no picture to take.
            // Calling an empty std::function throws, so the script can recognise the case by
            // testing it.
            ScriptRunner::ScreenshotFn shoot;
            if (!backend.IsHeadless()) {
                shoot = [&backend](const std::filesystem::path& file) {
                    return WriteScreenshot(backend, file);
                };
            }
            script->AfterStep(result.frames, shoot);
            ReportScript(*script);
        }
        ++result.frames;
        // startupReported is already true when game is null, so the test stops there and the null
        // pointer is never dereferenced. The start-up limit further down relies on the same rule.
        if (!result.startupReported && game->IsStartupFinished()) {
            result.startupReported = true;
            Status("startup: initialized after " + std::to_string(game->StartupFinishedFrame()) + " frames");
        }

        // Quit only marks the end: this frame still goes through the screenshot and Present below.
        // It also makes the headless checks that follow skip a run that has just finished.
        if (autoplayer && autoplayer->Finished()) {
            Status(autoplayer->Summary());
            engine.Quit();
        }
        // Headless runs end on their own: a wait that the game keeps for ever ends the run here.
        if (backend.IsHeadless() && !engine.HasQuit()) {
            // Counted in simulated seconds: at 60 frames a second the 180 s limit is passed at
            // frame 10801. The autoplayer's own check takes over only once start-up is reported,
            // so at most one of the two sets stuck in a frame.
            if (!result.startupReported &&
                static_cast<double>(result.frames) / options.frameRate > kStartupLimitSeconds) {
                result.stuck = "startup: not finished (waiting for " + game->StartupWait() + ")";
            } else if (autoplayer && result.startupReported) {
                if (const std::string wait = autoplayer->Stuck(); !wait.empty()) {
                    result.stuck = "autoplay: stuck " + wait;
                    Status(autoplayer->Summary());
                }
            }
            if (!result.stuck.empty()) {
                Status(result.stuck);
                engine.Quit();
            }
        }
        // Evaluated after the Quit calls above, so a run they end stops with this same frame.
        // Reaching the frame limit sets only last, and the loop condition then ends the run.
        const bool quitting = platform::Input::QuitRequested() || engine.HasQuit();
        const bool last = quitting || (options.frames && result.frames >= *options.frames);
        if (last && !options.screenshot.empty()) {
            result.screenshotWritten = WriteScreenshot(backend, options.screenshot);
        }
        if (last && options.scene == UiTestScene::kName) {
            ReportTextBoxes();
        }
        // Comes after both kinds of screenshot, because OpenGL leaves the back buffer's contents
        // undefined once it has been swapped.
        backend.Present();
        if (options.stats) {
            // The busy time runs from just after the event poll to the end of Present, so it
            // includes a wait for vsync inside Present but not the pacer's sleep.
            stats.FrameDrawn(MillisecondsSince(frameStart));
        }
        if (quitting) {
            break;
        }
        // Headless frames are not slept, so simulated time runs as fast as the machine allows. A
        // window is paced even with --fixed-step.
        if (!backend.IsHeadless()) {
            pacer.EndFrame();
        }
    }
    if (options.stats) {
        stats.Finish();
    }
}

} // namespace

// Results are gathered in locals outside the inner block, so the exit code and the closing lines
// are worked out after the game, the engine and the backend are gone.
int GameRunner::Run(const RunnerOptions& options) {
    const auto processStart = StatsClock::now();
    // The scene name and the script are checked before any store is opened, so a refused run
    // returns 2 without touching the data folder and still prints its exit line.
    if (!options.scene.empty() && options.scene != RenderTestScene::kName &&
        options.scene != UiTestScene::kName) {
        std::fprintf(stderr, "stopgo: unknown scene '%s' (known: %s, %s)\n", options.scene.c_str(),
                     std::string(RenderTestScene::kName).c_str(), std::string(UiTestScene::kName).c_str());
        Status("exit: frames=0 level=0 coins=0");
        return 2;
    }
    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        std::string error;
        script = ScriptRunner::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "stopgo: script %s\n", error.c_str());
            Status("exit: frames=0 level=0 coins=0");
            return 2;
        }
    }
    if (options.verbose) {
        platform::Log::SetForceEnabled(true);
    }
    // Set before the game is composed, so random draws made during start-up already follow the
    // seed. The optional is tested and not its value, so --seed 0 is used as given.
    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    platform::Random::SetSeed(seed);
    const std::filesystem::path dataDir =
        options.dataDir.empty()
            ? RunnerOptions::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
            : options.dataDir;
    // The stores opened from here on share one folder and are ready before the engine and the game
    // exist.
    platform::Prefs::Open(dataDir);
    platform::DevSettings::Load(dataDir);
    // Set before the services below open and the game is built, so a time they ask for already
    // counts from --now.
    if (options.now) {
        platform::Clock::StartAt(*options.now);
    }
    platform::GamesPlatformSdk::Open(dataDir);
    platform::AnalyticsEventSink::Open(dataDir);
    platform::AnalyticsSdk::Open(dataDir);
    platform::AppIdProvider::Open(dataDir);
    platform::LocalNotificationsSdk::Open(dataDir);
    platform::ConsentFormSdk::Open(dataDir);
    platform::AdMediationSdk::Open(dataDir);

    int level = 0;
    int coins = 0;
    std::optional<std::uint64_t> stateHash;
    bool crashed = false;
    RunResult result;
    {
        // Declaration order matters: locals are destroyed in reverse, so the engine goes before
        // the backend that its render hook refers to.
        std::unique_ptr<IBackend> backend = CreateBackend(options);
        // In a headless run these signals set the stop flag instead of killing the process, so the
        // save and the closing status lines below still happen.
        if (backend->IsHeadless()) {
            std::signal(SIGINT, OnStopSignal);
            std::signal(SIGTERM, OnStopSignal);
        }
        Engine engine;
        // Ties drawing to the engine's render phase, so the frame's pixels are there to be read
        // when Step returns.
        auto render = engine.AddHook(platform::EnginePhase::Render, [&backend] { backend->RenderFrame(); });
        // A developer scene replaces the game's composition entirely.
        std::unique_ptr<InstalledGame> game;
        if (options.scene.empty()) {
            game = std::make_unique<InstalledGame>(engine);
        } else if (options.scene == UiTestScene::kName) {
            UiTestScene::Install();
        } else {
            RenderTestScene::Install();
        }
        const glm::ivec2 size = backend->WindowSize();
        // The window shows the 1080-pixel-wide reference phone at its own size, so its density
        // scales with it: points (the ads' banner and medium rectangle) keep the phone's proportions.
        if (size.x > 0) {
            // A window 540 pixels wide gets 420 * 540 / 1080 = 210 dpi. A width of 0 leaves the
            // density as it was, where the formula would have set it to zero.
            platform::Device::SetDpi(kReferencePhoneDpi * static_cast<float>(size.x) / kReferencePhoneWidth);
        }
        Status("startup: mode=" + std::string(backend->IsHeadless() ? "headless" : "window") +
               " size=" + std::to_string(size.x) + "x" + std::to_string(size.y) +
               " seed=" + std::to_string(seed) + " data=" + dataDir.string());

        // A frame that throws past the engine's own guards ends the run as a failure, reported as any
        // other end is.
        try {
            RunFrames(options, *backend, engine, game.get(), script ? &*script : nullptr, processStart,
                      result);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("[Runner] a frame failed: ") + e.what());
            std::fprintf(stderr, "stopgo: a frame failed: %s\n", e.what());
            // The failure is only noted here. The script's end, the save and the teardown still
            // follow, and the flag makes the exit code 1.
            crashed = true;
        } catch (...) {
            platform::Log::Error("[Runner] a frame failed with an unknown exception");
            std::fprintf(stderr, "stopgo: a frame failed with an unknown exception\n");
            crashed = true;
        }
        if (script) {
            script->EndRun();
            ReportScript(*script);
        }

        // Read while the game still exists, since the exit line is printed after it is gone. A
        // crashed run gets no hash, as its state may come from a half-finished frame.
        if (game) {
            level = game->CurrentLevel();
            coins = game->Coins();
            if (!crashed) {
                stateHash = RunStateHash::Compute(level, coins);
            }
        }
        // Preferences are saved after the engine has quit and the game is destroyed, so values
        // stored during the teardown are written too. Closing them has to wait for that save.
        engine.Quit();
        game.reset();
        if (!platform::Prefs::Save()) {
            Status("save: failed " + platform::Prefs::LastSaveError());
            result.saveFailed = true;
        }
        platform::Prefs::Close();
        // Scene objects go before the engine and the window they were drawn in.
        platform::SceneManager::Clear();
    }

    // From here on the code can only go from 0 to 1; no later check sets it back, so one failure
    // is enough whatever else went well.
    int code = crashed ? 1 : 0;
    // A start-up that hit the time limit has already printed its own line. The general one is for
    // runs that ended earlier, for instance by a small --frames, a quit or a frame that threw.
    if (!result.startupReported) {
        if (result.stuck.empty()) {
            Status("startup: not finished");
        }
        code = 1;
    }
    // Also catches an autoplayer that got stuck after start-up was reported, which the check above
    // does not see.
    if (!result.stuck.empty()) {
        code = 1;
    }
    if (result.saveFailed) {
        code = 1;
    }
    if (script && script->Failed() > 0) {
        Status("script: " + std::to_string(script->Failed()) + " action(s) failed");
        code = 1;
    }
    // Counts as failed when the write went wrong and also when the run never reached its
    // last-frame step, as after a frame that threw.
    if (!options.screenshot.empty()) {
        if (result.screenshotWritten) {
            Status("screenshot: " + options.screenshot.string());
        } else {
            Status("screenshot: failed (" + options.screenshot.string() + ")");
            code = 1;
        }
    }
    if (stateHash) {
        Status("state: hash=" + RunStateHash::Text(*stateHash));
    }
    Status("exit: frames=" + std::to_string(result.frames) + " level=" + std::to_string(level) +
           " coins=" + std::to_string(coins));
    return code;
}

} // namespace stopgo::app
