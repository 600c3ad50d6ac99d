#pragma once

#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace stopgo::ui {

// Paints one colour over the whole screen (the renderer's full-screen quad, over every canvas):
// FadeOut goes from covered to clear along its curve, FadeIn from clear to covered, and doAfter runs
// when the fade has played. Nothing is drawn while the alpha is 0 or below.
class FadeCamera final : public platform::Component {
public:
    // Both curves default to a quick drop from 1 to 0.
    static platform::Curve DefaultCurve();
    // The most recently created one; null when there is none.
    static FadeCamera* Instance();

    FadeCamera();

    void FadeIn(float time, std::function<void()> doAfter);
    void FadeIn(float time, glm::vec4 color, std::function<void()> doAfter);
    void FadeOut(float time, std::function<void()> doAfter);
    void FadeOut(float time, glm::vec4 color, std::function<void()> doAfter);

    void SetColorGradient(platform::Gradient gradient) { _fadeScreenColor = std::move(gradient); }
    void SetUseCurveForAlpha(bool on) { _useCurveForAlpha = on; }
    void SetCurves(platform::Curve fadeIn, platform::Curve fadeOut);

    float Alpha() const { return _alpha; }
    glm::vec4 CurrentColor() const { return _currentColor; }
    // What the screen quad shows this frame: the colour with its alpha; none while alpha <= 0.
    std::optional<glm::vec4> DrawnColor() const;

protected:
    void Awake() override;
    void LateUpdate() override; // the GUI pass: hands the quad to the renderer
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play(float time, bool in, std::optional<glm::vec4> color, std::function<void()> doAfter);
    void ReleaseScreen();

    platform::Gradient _fadeScreenColor;
    bool _useCurveForAlpha = false;
    platform::Curve _fadeInCurve = DefaultCurve();
    platform::Curve _fadeOutCurve = DefaultCurve();
    float _alpha = 0.f;
    glm::vec4 _currentColor{0.f, 0.f, 0.f, 1.f};
    platform::Tween _fade;
    bool _drawing = false; // this fade holds the screen quad
};

} // namespace stopgo::ui
