/*
 * Runs a game without a window, one frame at a time. The constructor opens the stores on the
 * temporary folder, starts the null backend and hands the engine to the installer. Frames all go
 * through StepBy, and drawing happens inside the engine's step through the Render hook. The touch
 * helpers queue pointer input first and then run a frame, so the engine step that follows can pick
 * it up.
 */
#include "support/HeadlessGame.h"

#include "platform/core/Prefs.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "platform/sdk/identity/AppIdProvider.h"
#include "platform/ui/UiPath.h"

namespace stopgo::test {

using platform::Input;

HeadlessGame::HeadlessGame(const Installer& install, glm::ivec2 screenSize) : _backend(screenSize) {
    // The stores open before install runs, so what it builds finds them already on this harness's
    // own folder.
    platform::Prefs::Open(_dataDir.Path());
    platform::DevSettings::Load(_dataDir.Path());
    platform::GamesPlatformSdk::Open(_dataDir.Path());
    platform::AnalyticsEventSink::Open(_dataDir.Path());
    platform::AnalyticsSdk::Open(_dataDir.Path());
    platform::AppIdProvider::Open(_dataDir.Path());
    _backend.Init();
    _renderHook = _engine.AddHook(platform::EnginePhase::Render, [this] { _backend.RenderFrame(); });
    if (install) {
        install(_engine);
    }
}

HeadlessGame::~HeadlessGame() {
    // Quitting comes first, while Prefs is still open and the scene still stands, so work done on
    // quit can use both. The folder is the first member declared, so it is removed last.
    _engine.Quit();
    platform::Prefs::Close();
    platform::SceneManager::Clear();
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StepBy(_frameStep);
    }
}

void HeadlessGame::StepBy(float seconds) {
    _backend.PollEvents();
    _engine.Step(seconds);
    _backend.Present();
    ++_frames;
}

void HeadlessGame::Press(glm::vec2 position) {
    Input::QueuePointerDown(position);
    Step();
}

void HeadlessGame::Move(glm::vec2 position) {
    Input::QueuePointerMove(position);
    Step();
}

void HeadlessGame::Release() {
    Input::QueuePointerUp(Input::PointerPosition());
    Step();
}

void HeadlessGame::Tap(glm::vec2 position) {
    Press(position);
    Release();
}

bool HeadlessGame::TapPath(std::string_view path) {
    const auto position = platform::UiPath::InputPosition(path);
    if (!position) {
        return false;
    }
    Tap(*position);
    return true;
}

bool HeadlessGame::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        Step();
    }
    // Asked again after the loop, so a condition met by the last frame counts. With maxFrames 0 no
    // frame runs.
    return done();
}

} // namespace stopgo::test
