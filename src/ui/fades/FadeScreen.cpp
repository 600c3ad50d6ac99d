/*
 * Fades a canvas group's alpha along a curve to cover or uncover the screen. PerformFade is the
 * gate: it refuses when there is no instance or a fade is running, otherwise it fires the static
 * Fade signal, which FadeLogic handles, and announces Started. When the sequence completes,
 * Finished is announced through the same event list. PerformFadeInOut builds on that event to
 * start the fade-out after the fade-in.
 */
#include "ui/fades/FadeScreen.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/UnscaledSpinner.h"

#include <memory>
#include <utility>

namespace stopgo::ui {

using namespace platform;
using toolkit::SignalsFramework::Signal;

namespace {

Ref<FadeScreen>& InstanceRef() {
    static Ref<FadeScreen> instance;
    static StaticResetHook reset{[] { InstanceRef() = {}; }};
    return instance;
}

} // namespace

// A function-local static exists from its first use, whatever the order of static initialisation;
// the hook drops its listeners on a static reset.
Signal<FadeParameters>& FadeScreen::Fade() {
    static Signal<FadeParameters> signal;
    static StaticResetHook reset{[] { Fade().Clear(); }};
    return signal;
}

CallbackList<const FadeEventArgs&>& FadeScreen::FadeEventHandler() {
    static CallbackList<const FadeEventArgs&> handler;
    static StaticResetHook reset{[] { FadeEventHandler().Clear(); }};
    return handler;
}

FadeScreen* FadeScreen::Instance() {
    return InstanceRef().Get();
}

FadeScreen::FadeScreen(CanvasGroup& rootGroup, UnscaledSpinner* spinnerAnimation)
    : _rootGroup(rootGroup), _spinnerAnimation(spinnerAnimation) {}

void FadeScreen::SetCurves(Curve fadeIn, Curve fadeOut) {
    _fadeInCurve = std::move(fadeIn);
    _fadeOutCurve = std::move(fadeOut);
}

bool FadeScreen::IsFading() const {
    return _fadeSequence.IsActive();
}

void FadeScreen::Awake() {
    // The first living screen keeps the registration, and another takes it only once that one is
    // gone. Each screen subscribes to Fade all the same.
    if (!Instance()) {
        InstanceRef() = Ref<FadeScreen>(this);
    }
    _fade = Fade().Subscribe([this](const FadeParameters& parameters) { FadeLogic(parameters); });
    SetSpinnerPlaying(false);
}

void FadeScreen::OnDestroy() {
    _fade.Dispose();
    _fadeSequence.Kill();
}

bool FadeScreen::PerformFade(FadeParameters parameters) {
    const FadeScreen* instance = Instance();
    if (!instance) {
        Log::Error("[FadeScreen] a fade was asked for while no fade screen exists; it is refused");
        return false;
    }
    // A running fade is not interrupted: the caller gets false and no event is sent.
    if (instance->IsFading()) {
        return false;
    }
    Fade().Fire(parameters);
    FadeEventHandler().Invoke(FadeEventArgs{FadeState::Started, parameters});
    return true;
}

bool FadeScreen::PerformFade(TransitionType type, float time) {
    return PerformFade(FadeParameters{type, time});
}

// Shows the spinner for both directions. It is hidden only after a fade-out, so it keeps turning
// while the screen stays covered between the two fades.
void FadeScreen::FadeLogic(const FadeParameters& parameters) {
    _fadeSequence.Kill();
    SetSpinnerPlaying(true);
    const bool in = parameters.transitionType == TransitionType::In;
    const Ref<FadeScreen> self(this);
    Tween progress = Tweens::Value(0.f, 1.f, parameters.time, [self, in](float x) {
        auto* screen = self.Get();
        auto* group = screen ? screen->_rootGroup.Get() : nullptr;
        if (group) {
            group->SetAlpha((in ? screen->_fadeInCurve : screen->_fadeOutCurve).Evaluate(x));
        }
    });
    // A cover is meant to hide a load or a pause: it runs on unscaled time.
    _fadeSequence = Tweens::CreateSequence();
    _fadeSequence.Append(progress).SetUpdate(true).SetTarget(GetGameObject());
    _fadeSequence.OnComplete([self, parameters] {
        // Ended before it is told: a listener may start the next fade at once.
        if (auto* screen = self.Get()) {
            // PerformFade refuses while IsFading is true, so with the old sequence still held, a
            // fade started from a Finished listener could be turned down.
            screen->_fadeSequence = {};
        }
        FadeEventHandler().Invoke(FadeEventArgs{FadeState::Finished, parameters});
        // The screen is looked up again because a listener may have destroyed it during the call
        // above.
        if (auto* screen = self.Get(); screen && parameters.transitionType == TransitionType::Out) {
            screen->SetSpinnerPlaying(false);
        }
    });
}

void FadeScreen::SetSpinnerPlaying(bool playing) {
    if (auto* spinner = _spinnerAnimation.Get()) {
        spinner->GetGameObject().SetActive(playing);
    }
}

// Registers one listener for the whole pair of fades. It shares ownership of its own Subscription,
// which is assigned only after the lambda is built, so that it can dispose itself later. Despite
// its name, onFadeComplete hears each event in that time: normally In Started, In Finished, Out
// Started and Out Finished.
bool FadeScreen::PerformFadeInOut(float timeIn, float timeOut, std::function<bool()> fadeOutCondition,
                                  std::function<void(const FadeEventArgs&)> onFadeComplete) {
    if (!Instance()) {
        Log::Error("[FadeScreen] a fade in and out was asked for while no fade screen exists; it is refused");
        return false;
    }
    // The listener removes itself once the fade-out has finished.
    auto listener = std::make_shared<Subscription>();
    *listener =
        FadeEventHandler().Add([listener, timeOut, condition = std::move(fadeOutCondition),
                                onFadeComplete = std::move(onFadeComplete)](const FadeEventArgs& args) {
            if (onFadeComplete) {
                onFadeComplete(args);
            }
            if (args.fadeState != FadeState::Finished) {
                return;
            }
            if (args.fadeParameters.transitionType == TransitionType::In) {
                // The wait for the condition can last many frames, so it runs as a routine on the
                // screen; if the screen is gone by now, no fade-out is started.
                if (auto* instance = Instance()) {
                    instance->StartRoutine(FadeOutWhen(condition, timeOut));
                }
            } else {
                listener->Dispose();
            }
        });
    // The listener is added before this call so that it also hears the fade-in's Started event; if
    // the fade is refused, it must be removed again, or it would react to fades asked for by
    // others.
    if (!PerformFade(TransitionType::In, timeIn)) {
        listener->Dispose();
        return false;
    }
    return true;
}

// Takes the condition by value because a coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. An empty condition means the fade-out starts
// without waiting.
Routine FadeScreen::FadeOutWhen(std::function<bool()> condition, float timeOut) {
    if (condition) {
        co_await Until{condition};
    }
    PerformFade(TransitionType::Out, timeOut);
}

} // namespace stopgo::ui
