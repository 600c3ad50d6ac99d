#pragma once

#include "platform/engine/EnginePhase.h"
#include "platform/rx/CallbackList.h"

#include <array>
#include <functional>

namespace stopgo::platform {

// One frame of the game: input, fixed steps, per-frame, late, tweens, UI, drawing, end of frame.
// Headless tests call Step(1/60.f) with synthetic touches; the desktop calls it with the measured
// frame time. The backend only reads the scene; it never holds game state.
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 4;
    // A longer stall (a load, a resume) is clamped to what the capped fixed steps can simulate, so
    // the game slows down together instead of catching up, and the per-frame work never moves the
    // world further than physics steps it.
    static constexpr float kMaxFrameStep = kFixedStep * kMaxFixedStepsPerFrame;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process, or null; there is at most one at a time.
    static Engine* Current();

    // Runs one frame. unscaledStep is the frame's time before the time scale; realStep the
    // wall-clock time that passed (defaults to unscaledStep, as headless runs simulate real time).
    void Step(float unscaledStep, float realStep = -1.f);

    // Adds work to a phase; hooks of a phase run in the order added, after the engine's own work
    // of that phase.
    [[nodiscard]] Subscription AddHook(EnginePhase phase, std::function<void()> hook);
    // Work every engine of the process runs in a phase, before that engine's own hooks, lowest order
    // first: the platform services that answer on the frame loop (the network, the SDK stand-ins)
    // register here once, so the engine knows none of them. Returns true, for a static initialiser.
    static bool AddProcessHook(EnginePhase phase, int order, void (*hook)());

    // Application lifecycle, forwarded to every active component.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit();
    bool HasQuit() const { return _quit; }

    std::int64_t FramesRun() const { return _frames; }

private:
    void RunHooks(EnginePhase phase);

    std::array<CallbackList<>, 8> _hooks;
    float _fixedAccumulator = 0.f;
    std::int64_t _frames = 0;
    bool _paused = false;
    bool _coveredByAd = false;
    bool _quit = false;
    Subscription _focusSubscription;
};

} // namespace stopgo::platform
