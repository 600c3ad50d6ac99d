#include "platform/engine/Engine.h"

#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSimulation.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/FrameStreams.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

namespace stopgo::platform {

namespace {
Engine* g_current = nullptr;

// Leaves the fixed-step flag down however the step ends, an escaping exception included.
struct InFixedStep {
    InFixedStep() { Time::SetInFixedStep(true); }
    ~InFixedStep() { Time::SetInFixedStep(false); }
    InFixedStep(const InFixedStep&) = delete;
    InFixedStep& operator=(const InFixedStep&) = delete;
};
} // namespace

Engine::Engine() {
    if (g_current) {
        Log::Error("[Engine] a second engine was created; the newest one is current");
    }
    g_current = this;
    Time::SetFixedDeltaTime(kFixedStep);
    _focusSubscription =
        Input::OnFocusChanged().Add([](bool focused) { SceneManager::BroadcastApplicationFocus(focused); });
}

Engine::~Engine() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

Engine* Engine::Current() {
    return g_current;
}

Subscription Engine::AddHook(EnginePhase phase, std::function<void()> hook) {
    return _hooks[static_cast<std::size_t>(phase)].Add(std::move(hook));
}

namespace {
struct ProcessHook {
    int order = 0;
    void (*run)() = nullptr;
};

std::array<std::vector<ProcessHook>, 8>& ProcessHooks() {
    static std::array<std::vector<ProcessHook>, 8> hooks;
    return hooks;
}
} // namespace

bool Engine::AddProcessHook(EnginePhase phase, int order, void (*hook)()) {
    // Static initialisers run in no fixed order across files; the order keeps the frame the same.
    auto& hooks = ProcessHooks()[static_cast<std::size_t>(phase)];
    const auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                                     [](int o, const ProcessHook& h) { return o < h.order; });
    hooks.insert(at, ProcessHook{order, hook});
    return true;
}

void Engine::RunHooks(EnginePhase phase) {
    for (const ProcessHook& hook : ProcessHooks()[static_cast<std::size_t>(phase)]) {
        hook.run();
    }
    _hooks[static_cast<std::size_t>(phase)].Invoke();
}

void Engine::Step(float unscaledStep, float realStep) {
    const float step = std::clamp(unscaledStep, 0.f, kMaxFrameStep);
    Time::BeginFrame(step, realStep < 0.f ? step : realStep);
    ++_frames;

    Input::BeginFrame();
    // Answers from the network and the SDK stand-ins tick here, through hooks, before this frame's
    // updates.
    RunHooks(EnginePhase::Input);
    // A full-screen ad covers the game as another app's window does on a phone: the game loses
    // focus and is paused (its components hear both) and only the UI events the ad's own buttons
    // need and the drawing run. The pointer itself stays live, for the ad.
    if (const bool covered = AdMediationSdk::IsCoveringGame(); covered != _coveredByAd) {
        _coveredByAd = covered;
        if (covered) {
            SceneManager::BroadcastApplicationFocus(false);
        }
        if (!_paused) {
            SceneManager::BroadcastApplicationPause(covered);
        }
        if (!covered) {
            SceneManager::BroadcastApplicationFocus(true);
        }
    }
    if (_coveredByAd) {
        EventSystem::Tick();
        RunHooks(EnginePhase::UI);
        RunHooks(EnginePhase::Render);
        SceneManager::EndOfFrame();
        RunHooks(EnginePhase::EndOfFrame);
        return;
    }

    _fixedAccumulator += Time::DeltaTime();
    int fixedSteps = 0;
    while (_fixedAccumulator >= kFixedStep && fixedSteps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= kFixedStep;
        ++fixedSteps;
        const InFixedStep inFixedStep;
        SceneManager::RunFixedUpdate();
        Physics::Simulate(kFixedStep);
        RunHooks(EnginePhase::FixedUpdate);
    }
    // Drop what the cap left over rather than running a burst next frame.
    _fixedAccumulator = std::min(_fixedAccumulator, kFixedStep);

    SceneManager::RunUpdate();
    RunHooks(EnginePhase::Update);
    RoutineScheduler::Tick();
    FrameStreams::Tick();

    SceneManager::RunLateUpdate();
    RunHooks(EnginePhase::LateUpdate);
    // The rig runs after the game's late work has moved the camera targets.
    CameraRig::LateTick();

    TweenManager::Tick();
    RunHooks(EnginePhase::Tweens);
    EventSystem::Tick();
    RunHooks(EnginePhase::UI);
    RenderSimulation::Tick();
    RunHooks(EnginePhase::Render);

    SceneManager::EndOfFrame();
    AudioSystem::Tick();
    RunHooks(EnginePhase::EndOfFrame);
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    SceneManager::BroadcastApplicationPause(paused);
}

void Engine::Quit() {
    if (_quit) {
        return;
    }
    _quit = true;
    SceneManager::BroadcastApplicationQuit();
}

} // namespace stopgo::platform
