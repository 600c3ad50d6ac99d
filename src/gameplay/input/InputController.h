#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "toolkit/signals/Signal.h"
#include "types/GameStateType.h"

namespace stopgo::frame {
class IInternetCheckingService;
}

namespace stopgo::gameplay {

// Turns the one finger into the run's class-level events: PointerDown when it touches, PointerUp when
// it lifts, LostFocus when the application loses (true) or regains (false) focus while it is held.
// Touches count only while the in-game screen is current and the network is reachable; for a short
// grace period after the application returns they are ignored; turning the device lifts the finger
// (except during the finish run-out).
class InputController final : public platform::Component {
public:
    template <class... T> using Signal = toolkit::SignalsFramework::Signal<T...>;

    static constexpr float kFocusGraceSeconds = 0.15f;

    // A finger is considered held.
    static bool PointerDownActive();
    static Signal<> PointerDown;
    static Signal<> PointerUp;
    static Signal<bool> LostFocus;

    // Raises PointerUp when anyone listens, leaving PointerDownActive as it is (the network waiting
    // screen counts a held finger as lifted).
    static void PointerUpInvoke();
    // Locks the input: the finger counts as lifted (PointerUp) and touches are ignored until Unlock.
    static void Lock();
    static void Unlock();
    static bool IsLocked();

    void InjectDependencies(platform::di::Scope& scope) override;
    void Construct(frame::IInternetCheckingService& internetCheckingService);

    bool RecentlyReturnedFocus() const { return _recentlyReturnFocus; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnFocusLost();
    void OnFocusBack();
    platform::Routine GraceRoutine();

    types::GameStateType _currentState = types::GameStateType::Undefined;
    bool _recentlyReturnFocus = false;
    platform::RoutineHandle _focusCor;
    frame::IInternetCheckingService* _internetCheckingService = nullptr;
    platform::Subscription _orientationSubscription;
    platform::Subscription _stateSubscription;
};

} // namespace stopgo::gameplay
