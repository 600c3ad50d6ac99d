/*
 * Polls the platform input once per Update and turns presses and releases into static signals. The
 * held flag and the lock are shared by the whole program, while the focus grace period and the
 * last seen game state belong to the component. Presses pass through the gates in Update first;
 * orientation changes, focus changes and Lock can end a hold outside that path. OnEnable must run
 * before the state and orientation are followed.
 */
#include "gameplay/input/InputController.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/runtime/UIRuntimeData.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/Orientation.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/input/Input.h"

namespace stopgo::gameplay {

InputController::Signal<> InputController::PointerDown;
InputController::Signal<> InputController::PointerUp;
InputController::Signal<bool> InputController::LostFocus;

namespace {
bool g_pointerDownActive = false;
bool g_locked = false;
// Flags and signals belong to no instance, so the hook puts both flags back and drops the old
// subscribers when statics are reset.
[[maybe_unused]] platform::StaticResetHook reset{[] {
    g_pointerDownActive = false;
    g_locked = false;
    InputController::PointerDown.Clear();
    InputController::PointerUp.Clear();
    InputController::LostFocus.Clear();
}};
} // namespace

bool InputController::PointerDownActive() {
    return g_pointerDownActive;
}

void InputController::PointerUpInvoke() {
    if (PointerUp.SubscriberCount() > 0) {
        PointerUp.Fire();
    }
}

// The flag is cleared before the signal fires, so a listener that asks PointerDownActive already
// gets false. PointerUp is raised even if no finger was held.
void InputController::Lock() {
    g_locked = true;
    g_pointerDownActive = false;
    PointerUp.Fire();
}

void InputController::Unlock() {
    g_locked = false;
}

bool InputController::IsLocked() {
    return g_locked;
}

void InputController::InjectDependencies(platform::di::Scope& scope) {
    // Without the service (a test scene) the network counts as reachable.
    if (auto* service = scope.TryResolve<frame::IInternetCheckingService>()) {
        Construct(*service);
    }
}

void InputController::Construct(frame::IInternetCheckingService& internetCheckingService) {
    _internetCheckingService = &internetCheckingService;
}

void InputController::OnEnable() {
    _orientationSubscription =
        Utilities::Orientation::ChangeOrientation.Subscribe([this](platform::ScreenOrientation) {
            if (_currentState == types::GameStateType::Finish || !g_pointerDownActive) {
                return;
            }
            g_pointerDownActive = false;
            PointerUp.Fire();
        });
    _stateSubscription = GameStateMachine::StateChanged.Subscribe(
        [this](types::GameStateType state) { _currentState = state; });
}

// Both handlers capture this, so their subscriptions must not outlive the enabled component. State
// changes that happen while it is disabled are not seen.
void InputController::OnDisable() {
    _orientationSubscription.Dispose();
    _stateSubscription.Dispose();
}

void InputController::Update() {
    const bool offline = _internetCheckingService && !_internetCheckingService->InternetAvailable();
    // While blocked, the held flag is dropped without a PointerUp.
    if (g_locked || !frame::UIRuntimeData::GameUIEnabled() || offline) {
        g_pointerDownActive = false;
        return;
    }
    using platform::Input;
    const bool began = Input::GetPointerDown();
    // A finger lifted by the focus loss is a cancelled touch, not a release.
    const bool ended = Input::GetPointerUp() && Input::IsFocused();
    if ((!began && !ended) || _recentlyReturnFocus) {
        return;
    }
    if (began) {
        g_pointerDownActive = true;
        PointerDown.Fire();
    } else {
        g_pointerDownActive = false;
        PointerUp.Fire();
    }
}

void InputController::OnFocusLost() {
    if (g_pointerDownActive) {
        g_pointerDownActive = false;
        LostFocus.Fire(true);
    }
}

void InputController::OnFocusBack() {
    // A focus and a pause callback may both report one return; the older routine is stopped so
    // that it can't end the new grace period early.
    StopRoutine(_focusCor);
    _focusCor = StartRoutine(GraceRoutine());
    if (g_pointerDownActive) {
        LostFocus.Fire(false);
    }
}

void InputController::OnApplicationFocus(bool focused) {
    focused ? OnFocusBack() : OnFocusLost();
}

void InputController::OnApplicationPause(bool paused) {
    paused ? OnFocusLost() : OnFocusBack();
}

// Counts down by frame time. With steps of 0.04 s the timer goes 0.15, 0.11, 0.07, 0.03 and then
// below zero, so the flag falls after four frames.
platform::Routine InputController::GraceRoutine() {
    _recentlyReturnFocus = true;
    float timer = kFocusGraceSeconds;
    while (timer > 0.f) {
        co_await platform::NextFrame{};
        timer -= platform::Time::DeltaTime();
    }
    _recentlyReturnFocus = false;
}

} // namespace stopgo::gameplay
