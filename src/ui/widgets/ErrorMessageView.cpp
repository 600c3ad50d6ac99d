/*
 * Runs the toast from a start time and two curves. Show activates the root, resets it to fraction
 * 0 and starts Animate, which calls Apply each frame with the elapsed share of the duration and
 * finally hides the root. A new Show replaces the running routine, so one loop at a time drives
 * the root.
 */
#include "ui/widgets/ErrorMessageView.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace stopgo::ui {

using namespace platform;

ErrorMessageView::ErrorMessageView(RectTransform& root, CanvasGroup& canvasGroup, Text& text)
    : _root(root), _canvasGroup(canvasGroup), _text(text) {}

void ErrorMessageView::Awake() {
    HideRoot();
}

void ErrorMessageView::OnDisable() {
    HideRoot();
}

void ErrorMessageView::SetPositions(glm::vec2 start, glm::vec2 end) {
    _startPos = start;
    _endPos = end;
}

void ErrorMessageView::Show(std::string_view text) {
    SetText(text);
    Show();
}

void ErrorMessageView::Show() {
    if (auto* root = _root.Get()) {
        root->GetGameObject().SetActive(true);
    }
    _startTime = Time::TimeSinceStart();
    // Applied at once so the root doesn't appear where the last run left it.
    Apply(0.f);
    StopRoutine(_animationCoroutine);
    _animationCoroutine = StartRoutine(Animate(this));
}

void ErrorMessageView::SetText(std::string_view text) {
    if (auto* label = _text.Get()) {
        label->SetText(text);
    }
}

bool ErrorMessageView::IsShowing() const {
    const auto* root = _root.Get();
    return root && root->GetGameObject().ActiveSelf();
}

void ErrorMessageView::HideRoot() {
    if (auto* root = _root.Get()) {
        root->GetGameObject().SetActive(false);
    }
}

void ErrorMessageView::Apply(float p) {
    if (auto* root = _root.Get()) {
        // The clamp keeps the root between both ends even if p or the curve passes 1; by default p
        // = 0.5 gives (0, 250).
        root->SetAnchoredPosition(_startPos +
                                  (_endPos - _startPos) * std::clamp(_posToLifetime.Evaluate(p), 0.f, 1.f));
    }
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(_alphaToLifetime.Evaluate(p));
    }
}

Routine ErrorMessageView::Animate(ErrorMessageView* self) {
    for (;;) {
        // 0.5 s into a 2 s toast gives 0.25. A duration of zero or less counts as finished, which
        // also avoids the division.
        const float p =
            self->_duration > 0.f
                ? static_cast<float>((Time::TimeSinceStart() - self->_startTime) / self->_duration)
                : 1.f;
        self->Apply(p);
        // Waiting before the test leaves the end state up for one frame.
        co_await NextFrame{};
        if (p >= 1.f) {
            break;
        }
    }
    self->HideRoot();
    self->_animationCoroutine = {};
}

Text* ErrorMessageView::MessageText() const {
    return _text.Get();
}

} // namespace stopgo::ui
