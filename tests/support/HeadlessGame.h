#pragma once

#include "platform/backend/null/NullBackend.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Subscription.h"
#include "support/TemporaryFolder.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace stopgo::test {

// The headless harness: a game on the null backend with its own temporary data folder (Prefs open
// there), stepped frame by frame at 1/60 s with synthetic touches. Everything it made is torn down
// when it goes out of scope: the engine quits, the scene is cleared, the folder removed.
//
//     HeadlessGame game{[](platform::Engine&) { BuildMyScene(); }};
//     game.Tap({270, 480});
//     EXPECT_TRUE(game.RunUntil([] { return Door::IsOpen(); }, 120));
class HeadlessGame {
public:
    using Installer = std::function<void(platform::Engine&)>;
    static constexpr float kStep = 1.f / 60.f;

    // install builds what the test needs (the whole game, or a few objects); it may be empty.
    explicit HeadlessGame(const Installer& install = {},
                          glm::ivec2 screenSize = platform::IBackend::kDefaultWindowSize);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs frames of the frame step (1/60 s unless set), each as the runner does: events,
    // Engine::Step (drawing included), present.
    void Step(int frames = 1);
    // One frame of the given length (a stall, a hitch).
    void StepBy(float seconds);
    // The length of the frames Step runs from now on, as `--frame-rate` sets it for the runner.
    void SetFrameStep(float seconds) { _frameStep = seconds; }
    float FrameStep() const { return _frameStep; }

    // Pointer helpers; each runs one frame, the frame in which the game sees the change.
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(); // at the pointer's current position
    // Press, then release a frame later: the shortest touch the game can see.
    void Tap(glm::vec2 position);
    // The same at the centre of the UI element at path (platform::UiPath, e.g.
    // "LobbyScreen/PlayButton"); false, with no frame run, when no active element matches.
    bool TapPath(std::string_view path);

    // Steps until done() holds (checked before the first frame and after each), at most maxFrames
    // frames; whether done() held in the end.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    platform::Engine& GetEngine() { return _engine; }
    platform::NullBackend& Backend() { return _backend; }
    const std::filesystem::path& DataDir() const { return _dataDir.Path(); }
    glm::vec2 ScreenCenter() const { return glm::vec2(_backend.WindowSize()) * 0.5f; }
    // Frames this harness has run.
    std::int64_t Frames() const { return _frames; }

private:
    TemporaryFolder _dataDir;
    platform::NullBackend _backend;
    platform::Engine _engine;
    platform::Subscription _renderHook;
    std::int64_t _frames = 0;
    float _frameStep = kStep;
};

} // namespace stopgo::test
