#include "app/GameRunner.h"

#include "app/FramePacer.h"
#include "app/GameInstall.h"
#include "app/ScreenshotWriter.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/backend/sdl_gl/SdlGlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace stopgo::app {

namespace {

using platform::Engine;
using platform::IBackend;

constexpr float kFixedStep = 1.f / 60.f;

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Status lines bypass the log, which the game may switch off.
void Status(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return true;
        }
    }
    return false;
}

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

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct RunResult {
    std::int64_t frames = 0;
    bool screenshotWritten = false;
    bool startupReported = false;
};

RunResult RunFrames(const RunnerOptions& options, IBackend& backend, Engine& engine, const InstalledGame& game) {
    const bool simulatedTime = backend.IsHeadless() || options.fixedStep;
    FramePacer pacer;
    RunResult result;
    while (!g_stopSignal && !(options.frames && result.frames >= *options.frames)) {
        backend.PollEvents();
        if (backend.IsMinimized()) {
            // A minimised game is paused, as a phone app in the background: no frames at all.
            engine.SetPaused(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pacer.Restart();
            continue;
        }
        engine.SetPaused(false);

        const float measured = pacer.BeginFrame();
        if (simulatedTime) {
            engine.Step(kFixedStep);
        } else {
            engine.Step(measured, measured);
        }
        ++result.frames;
        if (!result.startupReported && game.IsStartupFinished()) {
            result.startupReported = true;
            Status("startup: initialized after " + std::to_string(game.StartupFinishedFrame()) + " frames");
        }

        const bool quitting = platform::Input::QuitRequested() || engine.HasQuit();
        const bool last = quitting || (options.frames && result.frames >= *options.frames);
        if (last && !options.screenshot.empty()) {
            platform::FrameImage image;
            result.screenshotWritten =
                backend.ReadPixels(image) && ScreenshotWriter::WritePng(image, options.screenshot);
        }
        backend.Present();
        if (quitting) {
            break;
        }
        if (!backend.IsHeadless()) {
            pacer.EndFrame();
        }
    }
    return result;
}

} // namespace

int GameRunner::Run(const RunnerOptions& options) {
    if (options.verbose) {
        platform::Log::SetForceEnabled(true);
    }
    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    platform::Random::SetSeed(seed);
    const std::filesystem::path dataDir =
        options.dataDir.empty()
            ? RunnerOptions::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
            : options.dataDir;
    platform::Prefs::Open(dataDir);
    platform::DevSettings::Load(dataDir);
    platform::GamesPlatformSdk::Open(dataDir);

    RunResult result;
    {
        std::unique_ptr<IBackend> backend = CreateBackend(options);
        if (backend->IsHeadless()) {
            std::signal(SIGINT, OnStopSignal);
            std::signal(SIGTERM, OnStopSignal);
        }
        Engine engine;
        auto render = engine.AddHook(platform::EnginePhase::Render, [&backend] { backend->RenderFrame(); });
        auto game = std::make_unique<InstalledGame>(engine);
        const glm::ivec2 size = backend->WindowSize();
        Status("startup: mode=" + std::string(backend->IsHeadless() ? "headless" : "window") +
               " size=" + std::to_string(size.x) + "x" + std::to_string(size.y) +
               " seed=" + std::to_string(seed) + " data=" + dataDir.string());

        result = RunFrames(options, *backend, engine, *game);

        engine.Quit();
        game.reset();
        platform::Prefs::Close();
        // Scene objects go before the engine and the window they were drawn in.
        platform::SceneManager::Clear();
    }

    int code = 0;
    if (!result.startupReported) {
        Status("startup: not finished");
        code = 1;
    }
    if (!options.screenshot.empty()) {
        if (result.screenshotWritten) {
            Status("screenshot: " + options.screenshot.string());
        } else {
            Status("screenshot: failed (" + options.screenshot.string() + ")");
            code = 1;
        }
    }
    Status("exit: frames=" + std::to_string(result.frames));
    return code;
}

} // namespace stopgo::app
