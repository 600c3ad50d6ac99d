#pragma once

#include "platform/render/Curve.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "toolkit/signals/Signal.h"
#include "ui/fades/FadeEventArgs.h"

#include <functional>

namespace stopgo::platform {
class CanvasGroup;
}

namespace stopgo::ui {

class UnscaledSpinner;

// A full-screen canvas overlay with a spinner that fades in (covers) or out (uncovers) when asked
// through the class-level Fade signal, and tells the start and the end of every fade. The first
// one created serves the class-level requests.
class FadeScreen final : public platform::Component {
public:
    static toolkit::SignalsFramework::Signal<FadeParameters>& Fade();
    static platform::CallbackList<const FadeEventArgs&>& FadeEventHandler();
    static FadeScreen* Instance();

    // Dropped while a fade runs. Refused (false, logged) while no screen exists: nothing would ever
    // finish the fade, and a caller waiting for its end would wait for ever.
    static bool PerformFade(FadeParameters parameters);
    static bool PerformFade(TransitionType type, float time);
    // Covers the screen, waits for fadeOutCondition (empty: no wait), then uncovers it;
    // onFadeComplete (may be empty) hears every start and end: In Started, In Finished, Out Started,
    // Out Finished. Refused like PerformFade; false when the fade-in did not start.
    static bool PerformFadeInOut(float timeIn, float timeOut, std::function<bool()> fadeOutCondition,
                                 std::function<void(const FadeEventArgs&)> onFadeComplete);

    FadeScreen(platform::CanvasGroup& rootGroup, UnscaledSpinner* spinnerAnimation);

    bool IsFading() const;
    void SetCurves(platform::Curve fadeIn, platform::Curve fadeOut);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeLogic(const FadeParameters& parameters);
    void SetSpinnerPlaying(bool playing);
    static platform::Routine FadeOutWhen(std::function<bool()> condition, float timeOut);

    platform::Ref<platform::CanvasGroup> _rootGroup;
    platform::Ref<UnscaledSpinner> _spinnerAnimation;
    platform::Curve _fadeInCurve = platform::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    platform::Curve _fadeOutCurve = platform::Curve::EaseInOut(0.f, 1.f, 1.f, 0.f);
    platform::Sequence _fadeSequence;
    platform::Subscription _fade;
};

} // namespace stopgo::ui
