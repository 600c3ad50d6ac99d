/*
 * Plays a fade as a 0-to-1 tween that only updates an alpha and a colour; LateUpdate then hands
 * these to the full-screen quad each frame. Starting a fade kills the one before it. The _drawing
 * flag remembers that this object has put a colour on the quad, so the quad is cleared once when
 * the fade no longer draws, is disabled or is destroyed.
 */
#include "ui/fades/FadeCamera.h"

#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScreenFade.h"

#include <utility>

namespace stopgo::ui {

using namespace platform;

namespace {

// The hook empties the reference on a static reset, so no instance carries over.
Ref<FadeCamera>& InstanceRef() {
    static Ref<FadeCamera> instance;
    static StaticResetHook reset{[] { InstanceRef() = {}; }};
    return instance;
}

} // namespace

Curve FadeCamera::DefaultCurve() {
    return Curve(
        {CurveKey{0.f, 1.f, 0.f, 0.f}, CurveKey{0.6f, 0.7f, -1.8f, -1.2f}, CurveKey{1.f, 0.f, 0.f, 0.f}});
}

FadeCamera* FadeCamera::Instance() {
    return InstanceRef().Get();
}

FadeCamera::FadeCamera() = default;

void FadeCamera::Awake() {
    InstanceRef() = Ref<FadeCamera>(this);
}

void FadeCamera::SetCurves(Curve fadeIn, Curve fadeOut) {
    _fadeInCurve = std::move(fadeIn);
    _fadeOutCurve = std::move(fadeOut);
}

void FadeCamera::FadeIn(float time, std::function<void()> doAfter) {
    Play(time, true, std::nullopt, std::move(doAfter));
}

void FadeCamera::FadeIn(float time, glm::vec4 color, std::function<void()> doAfter) {
    Play(time, true, color, std::move(doAfter));
}

void FadeCamera::FadeOut(float time, std::function<void()> doAfter) {
    Play(time, false, std::nullopt, std::move(doAfter));
}

void FadeCamera::FadeOut(float time, glm::vec4 color, std::function<void()> doAfter) {
    Play(time, false, color, std::move(doAfter));
}

void FadeCamera::Play(float time, bool in, std::optional<glm::vec4> color, std::function<void()> doAfter) {
    _fade.Kill();
    // Sets the starting alpha now, so a frame drawn before the first tween step already shows the
    // right end of the fade.
    _alpha = in ? 0.f : 1.f;
    if (color) {
        _currentColor = *color;
    }
    // The tween holds a Ref instead of a bare this, so a step after destruction does nothing.
    const Ref<FadeCamera> self(this);
    _fade = Tweens::Value(0.f, 1.f, time, [self, in, color](float x) {
        auto* fade = self.Get();
        if (!fade) {
            return;
        }
        // Curves run from covered to clear, so FadeIn inverts its own. With the default curve at x
        // = 0.6, FadeIn gives 1 - 0.7 = 0.3 and reads the gradient at 0.4, while FadeOut gives 0.7
        // and reads it at 0.6.
        if (in) {
            fade->_alpha = 1.f - fade->_fadeInCurve.Evaluate(x);
            if (!color) {
                fade->_currentColor = fade->_fadeScreenColor.Evaluate(1.f - x);
            }
        } else {
            fade->_alpha = fade->_fadeOutCurve.Evaluate(x);
            if (!color) {
                fade->_currentColor = fade->_fadeScreenColor.Evaluate(x);
            }
        }
    });
    _fade.SetTarget(GetGameObject());
    if (doAfter) {
        _fade.OnComplete(std::move(doAfter));
    }
}

std::optional<glm::vec4> FadeCamera::DrawnColor() const {
    if (_alpha <= 0.f) {
        return std::nullopt;
    }
    glm::vec4 color = _currentColor;
    // With the flag off the colour keeps its own alpha, and _alpha only decides whether anything
    // is drawn.
    if (_useCurveForAlpha) {
        color.w = _alpha;
    }
    return color;
}

void FadeCamera::LateUpdate() {
    if (const auto color = DrawnColor()) {
        ScreenFade::ClearTexture();
        ScreenFade::SetColor(*color);
        ScreenFade::SetAlpha(1.f);
        _drawing = true;
    } else {
        ReleaseScreen();
    }
}

void FadeCamera::ReleaseScreen() {
    // Touches the quad only if this fade holds it, so an idle FadeCamera does not wipe what
    // something else draws there.
    if (_drawing) {
        ScreenFade::SetAlpha(0.f);
        _drawing = false;
    }
}

void FadeCamera::OnDisable() {
    ReleaseScreen();
}

void FadeCamera::OnDestroy() {
    _fade.Kill();
    ReleaseScreen();
    // A later Awake may have put another instance here, and that one must stay registered.
    if (InstanceRef().Get() == this) {
        InstanceRef() = {};
    }
}

} // namespace stopgo::ui
