#pragma once

#include "platform/render/Curve.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <string_view>
#include <utility>

namespace stopgo::platform {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A short message toast: Show puts its root at the start position and, over the duration (scaled
// time), moves it toward the end position and sets its alpha by the two lifetime curves; one frame
// after the duration has passed it hides again. Hidden when created and when disabled. The root is
// a child object, so hiding it leaves this component running.
class ErrorMessageView final : public platform::Component {
public:
    ErrorMessageView(platform::RectTransform& root, platform::CanvasGroup& canvasGroup, platform::Text& text);

    void Show(std::string_view text);
    // Restarts the animation from the start position with the current text.
    void Show();
    void SetText(std::string_view text);

    // Template settings; the defaults rise 500 units over 2 s at full alpha.
    void SetPositions(glm::vec2 start, glm::vec2 end);
    void SetDuration(float seconds) { _duration = seconds; }
    void SetAlphaToLifetime(platform::Curve curve) { _alphaToLifetime = std::move(curve); }
    void SetPosToLifetime(platform::Curve curve) { _posToLifetime = std::move(curve); }

    bool IsShowing() const;
    platform::Text* MessageText() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static platform::Routine Animate(ErrorMessageView* self);
    void HideRoot();
    // Places the root and sets the alpha for the lifetime fraction p.
    void Apply(float p);

    platform::Ref<platform::RectTransform> _root;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _text;
    glm::vec2 _startPos{0.f, 0.f};
    glm::vec2 _endPos{0.f, 500.f};
    float _duration = 2.f;
    platform::Curve _alphaToLifetime = platform::Curve::Linear(0.f, 1.f, 1.f, 1.f);
    platform::Curve _posToLifetime = platform::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    double _startTime = 0.0;
    platform::RoutineHandle _animationCoroutine;
};

} // namespace stopgo::ui
