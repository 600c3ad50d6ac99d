#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiParticleSettings.h"
#include "toolkit/signals/Signal.h"

#include <cstdint>

namespace stopgo::platform {
class GameObject;
class RectTransform;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

class CoinsFlightAnimator;

// The result screens' reward effects. CoinsFX flies a handful of coins from the effect's position
// to the currency panel's counter, which counts the balance up as they land; UnlockCharacterFX
// bursts sparkles around a transform. AnimationActive holds while any instance plays one, so a
// screen can wait for the show before it closes. It never outlives the effect: disabling or
// destroying the instance clears it, and an effect that does not end is given up after a time-out.
class VisualEffectUI final : public platform::Component {
public:
    static constexpr int kCoinIcons = 12;
    static constexpr int kStartDelayFrames = 5;
    static constexpr float kMaxEffectSeconds = 4.f; // unscaled: an effect never holds a screen longer

    static toolkit::SignalsFramework::Signal<>& CoinsFX();
    static toolkit::SignalsFramework::Signal<platform::Ref<platform::Transform>>& UnlockCharacterFX();
    static bool AnimationActive();

    VisualEffectUI(platform::RectTransform& fxPosTransform, platform::UiParticleSettings unlockCharacterFX);

    void Construct(CoinsFlightAnimator& coinsFlightAnimator);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool IsPlaying() const { return _active; }
    // How many coin flights this instance has started (each CoinsFX after its start delay).
    int FlightsStarted() const { return _flightsStarted; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Routine PlayCoins(VisualEffectUI* self, std::uint32_t generation);
    static platform::Routine PlayUnlock(VisualEffectUI* self, platform::Ref<platform::Transform> parent);
    void StartCoins();
    void StartUnlock(const platform::Ref<platform::Transform>& parent);
    void SetActive(bool active);
    void DestroyUnlockInstance();

    platform::Ref<platform::RectTransform> _fxPosTransform;
    platform::UiParticleSettings _unlockCharacterFX;
    CoinsFlightAnimator* _coinsFlightAnimator = nullptr;
    platform::Ref<platform::GameObject> _unlockInstance;
    platform::RoutineHandle _routine; // one effect at a time: a new one replaces the running one
    // Bumped by every coin effect: a flight that lands after a newer effect began ends nothing.
    std::uint32_t _generation = 0;
    bool _flightLanded = false;
    bool _holdingCounter = false; // the counter shows the old balance until the flight starts
    bool _active = false;
    int _flightsStarted = 0;
    platform::Subscription _coinDisposable;
    platform::Subscription _unlockCharacterDisposable;
};

} // namespace stopgo::ui
