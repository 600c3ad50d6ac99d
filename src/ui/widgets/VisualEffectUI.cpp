/*
 * Plays the coin flight and the unlock sparkles when their static signals fire, on the instances
 * enabled at that moment. Both effects run as a routine in the same handle, so starting one stops
 * the other. The coin routine holds the counter, waits a few frames, starts the flight and waits
 * for its landing callback; the unlock routine builds a temporary particle object and waits for it
 * to burn out. SetActive feeds the shared count that AnimationActive reads, and OnDisable does the
 * clean-up that a stopped routine no longer reaches.
 */
#include "ui/widgets/VisualEffectUI.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticleBurst.h"
#include "ui/coinflight/CoinsFlightAnimator.h"

#include <utility>

namespace stopgo::ui {

using namespace platform;
using toolkit::SignalsFramework::Signal;

namespace {

constexpr int kUnlockParticles = 36;

// Instances playing an effect; each counts at most once.
int& ActiveCount() {
    // Both statics are built on the first call, so the reset hook exists only once the count has
    // been used.
    static int count = 0;
    static StaticResetHook reset{[] { ActiveCount() = 0; }};
    return count;
}

} // namespace

Signal<>& VisualEffectUI::CoinsFX() {
    static Signal<> signal;
    static StaticResetHook reset{[] { CoinsFX().Clear(); }};
    return signal;
}

Signal<Ref<Transform>>& VisualEffectUI::UnlockCharacterFX() {
    static Signal<Ref<Transform>> signal;
    static StaticResetHook reset{[] { UnlockCharacterFX().Clear(); }};
    return signal;
}

bool VisualEffectUI::AnimationActive() {
    return ActiveCount() > 0;
}

VisualEffectUI::VisualEffectUI(RectTransform& fxPosTransform, UiParticleSettings unlockCharacterFX)
    : _fxPosTransform(fxPosTransform), _unlockCharacterFX(std::move(unlockCharacterFX)) {}

void VisualEffectUI::Construct(CoinsFlightAnimator& coinsFlightAnimator) {
    _coinsFlightAnimator = &coinsFlightAnimator;
}

void VisualEffectUI::InjectDependencies(di::Scope& scope) {
    // Without the flight (a scene composed without it) the coin effect only holds its short delay.
    if (auto* animator = scope.TryResolve<CoinsFlightAnimator>()) {
        Construct(*animator);
    }
}

void VisualEffectUI::OnEnable() {
    // Paired with the disposals in OnDisable: a disabled instance does not answer the signals, and
    // enabling it again subscribes afresh.
    _coinDisposable = CoinsFX().Subscribe([this] { StartCoins(); });
    _unlockCharacterDisposable =
        UnlockCharacterFX().Subscribe([this](const Ref<Transform>& parent) { StartUnlock(parent); });
}

void VisualEffectUI::OnDisable() {
    _coinDisposable.Dispose();
    _unlockCharacterDisposable.Dispose();
    // The routines stop with the object; a screen waiting for the effect must not wait for ever.
    if (_holdingCounter && _coinsFlightAnimator) {
        _coinsFlightAnimator->ReleaseHeldRise();
    }
    _holdingCounter = false;
    // Stopping cuts the routine off at its co_await, so its closing lines do not run. That is why
    // the hold, the instance and the active flag are cleared here too.
    StopRoutine(_routine);
    DestroyUnlockInstance();
    SetActive(false);
}

void VisualEffectUI::SetActive(bool active) {
    // Keeps the shared count right when one effect replaces another: the second SetActive(true)
    // adds nothing, so the single SetActive(false) at the end brings the count from 1 back to 0.
    if (_active == active) {
        return;
    }
    _active = active;
    ActiveCount() += active ? 1 : -1;
}

void VisualEffectUI::StartCoins() {
    StopRoutine(_routine);
    // Bumped before the routine takes its copy. If flight 1 lands after flight 2 began, its
    // callback compares 1 with 2 and leaves the newer wait alone.
    ++_generation;
    _routine = StartRoutine(PlayCoins(this, _generation));
}

void VisualEffectUI::StartUnlock(const Ref<Transform>& parent) {
    StopRoutine(_routine);
    _routine = StartRoutine(PlayUnlock(this, parent));
}

void VisualEffectUI::DestroyUnlockInstance() {
    if (auto* instance = _unlockInstance.Get()) {
        SceneManager::Destroy(instance);
    }
    // Emptying the reference lets this be called repeatedly: the unlock routine calls it at both
    // ends, and OnDisable calls it whether or not a burst exists.
    _unlockInstance = {};
}

// The generation is passed by value, so the coroutine keeps the number it started with while the
// member moves on.
Routine VisualEffectUI::PlayCoins(VisualEffectUI* self, std::uint32_t generation) {
    self->SetActive(true);
    // A reward paid just before: the counter counts it up as the coins land, not before they fly.
    if (self->_coinsFlightAnimator) {
        self->_coinsFlightAnimator->HoldPendingRise();
        self->_holdingCounter = true;
    }
    for (int i = 0; i < kStartDelayFrames; ++i) {
        co_await NextFrame{};
    }
    // Cleared before Play, so a landing reported from inside Play itself would still end the wait
    // below.
    self->_flightLanded = false;
    // Looked up after the delay, since the position object may have gone during those frames.
    auto* source = self->_fxPosTransform.Get();
    if (self->_coinsFlightAnimator && source) {
        ++self->_flightsStarted;
        // From here neither OnDisable nor the end of this routine releases the hold; the counter
        // is left to the flight.
        self->_holdingCounter = false;
        // The callback may outlive this component, so it carries a Ref and checks it instead of
        // using self.
        const Ref<VisualEffectUI> ref(self);
        self->_coinsFlightAnimator->Play(*source, kCoinIcons, [ref, generation] {
            auto* fx = ref.Get();
            if (fx && fx->_generation == generation) {
                fx->_flightLanded = true;
            }
        });
        // Measured in unscaled time, so the time-out still runs out when the game's time scale is
        // 0.
        float waited = 0.f;
        while (!self->_flightLanded && waited < kMaxEffectSeconds) {
            co_await NextFrame{};
            waited += Time::UnscaledDeltaTime();
        }
        if (!self->_flightLanded) {
            Log::Warning("[VisualEffectUI] the coin flight did not land in time; the screen goes on");
        }
    }
    // Still holding here means that no flight started because the source object was gone, so the
    // counter must be let go.
    if (self->_holdingCounter && self->_coinsFlightAnimator) {
        self->_coinsFlightAnimator->ReleaseHeldRise();
    }
    self->_holdingCounter = false;
    self->SetActive(false);
}

// The parent comes by value: the coroutine frame needs its own copy, as the signal's argument need
// not last beyond the first suspension.
Routine VisualEffectUI::PlayUnlock(VisualEffectUI* self, Ref<Transform> parent) {
    self->SetActive(true);
    // Removes the sparkles of an unlock effect that was replaced midway and so did not reach its
    // own clean-up.
    self->DestroyUnlockInstance();
    if (auto* p = parent.Get()) {
        auto& object = GameObject::Create("UnlockCharacterFX", p);
        RectTransform::Of(object);
        auto& burst = object.AddComponent<UiParticleBurst>();
        burst.SetSettings(self->_unlockCharacterFX);
        burst.Emit(kUnlockParticles);
        self->_unlockInstance = Ref<GameObject>(&object);
        float waited = 0.f;
        // The instance is tested first because burst is a plain reference into that object and
        // must not be read once the object is gone.
        while (self->_unlockInstance && burst.AliveCount() > 0 && waited < kMaxEffectSeconds) {
            co_await NextFrame{};
            waited += Time::UnscaledDeltaTime();
        }
    }
    self->SetActive(false);
    self->DestroyUnlockInstance();
}

} // namespace stopgo::ui
