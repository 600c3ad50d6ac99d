/*
 * Drives a progress bar and its marker through two routines that never run the bar together: one
 * creeps by elapsed time while loading, the other closes the remaining gap once a hide is asked
 * for. Both write through SetProgressFillAmount, and the fill amount of the bar itself is the
 * stored progress. A hide ends in Finish, which deactivates the object and hands control to the
 * stored action.
 */
#include "ui/overlays/LoadingOverlay.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace stopgo::ui {

using namespace platform;

LoadingOverlay::LoadingOverlay(const Parts& parts)
    : _bar(parts.bar), _cube(parts.cube), _cubeStartPoint(parts.cubeStartPoint),
      _cubeEndPoint(parts.cubeEndPoint) {}

float LoadingOverlay::Progress() const {
    const auto* bar = _bar.Get();
    return bar ? bar->FillAmount() : 0.f;
}

void LoadingOverlay::Show() {
    _isHidden = false;
    GetGameObject().SetActive(true);
    // A reload may show it again before an earlier hide has finished: that hide is dropped.
    StopRoutine(_fillRoutine);
    _onHide = nullptr;
    SetProgressFillAmount(0.f);
    if (!Routines().IsRunning(_progressRoutine)) {
        _progressRoutine = StartRoutine(NominalProgress(this));
    }
}

void LoadingOverlay::Hide(std::function<void()> onHide) {
    _onHide = std::move(onHide);
    // The creeping routine must stop first, or it would go on writing its own value over the
    // closing fill.
    StopRoutine(_progressRoutine);
    if (Progress() >= kFinishAtOnceFill) {
        Finish();
    } else if (!Routines().IsRunning(_fillRoutine)) {
        _fillRoutine = StartRoutine(FillToFull(this));
    }
}

// The marker is placed between its two end points by the clamped fill: from x -380 to 380, a fill
// of 0.25 puts it at -190. A missing bar or marker part skips just that part.
void LoadingOverlay::SetProgressFillAmount(float fill) {
    if (auto* bar = _bar.Get()) {
        bar->SetFillAmount(fill);
    }
    auto* cube = _cube.Get();
    const auto* from = _cubeStartPoint.Get();
    const auto* to = _cubeEndPoint.Get();
    if (cube && from && to) {
        const glm::vec2 start = from->AnchoredPosition();
        cube->SetAnchoredPosition(start + std::clamp(fill, 0.f, 1.f) * (to->AnchoredPosition() - start));
    }
}

Routine LoadingOverlay::NominalProgress(LoadingOverlay* self) {
    float elapsed = 0.f;
    for (;;) {
        elapsed += Time::DeltaTime();
        // Read on every frame, so a changed load time counts at once; zero or less gives a full
        // bar. With 9 s, 3 s elapsed gives a third. The loop has no end of its own: Hide stops it.
        const float load = self->_defaultLoadTime;
        self->SetProgressFillAmount(load > 0.f ? std::clamp(elapsed / load, 0.f, 1.f) : 1.f);
        co_await NextFrame{};
    }
}

Routine LoadingOverlay::FillToFull(LoadingOverlay* self) {
    const double startTime = Time::TimeSinceStart();
    const float from = self->Progress();
    float t = 0.f;
    // The frame after the bar was set full, the overlay goes.
    while (t < 1.f) {
        t = static_cast<float>((Time::TimeSinceStart() - startTime) / kFillSeconds);
        // Starts from the fill found at the hide, so the bar doesn't jump: from 0.4, half a second
        // in gives 0.4 + 0.5 * 0.6 = 0.7.
        self->SetProgressFillAmount(from + std::clamp(t, 0.f, 1.f) * (1.f - from));
        co_await NextFrame{};
    }
    // Cleared before Finish, since the action run there may call Show or Hide, which look at this
    // handle.
    self->_fillRoutine = {};
    self->Finish();
}

void LoadingOverlay::Finish() {
    _isHidden = true;
    GetGameObject().SetActive(false);
    // Taken out before the call, so the action runs once and may itself store a new one.
    if (auto onHide = std::exchange(_onHide, nullptr)) {
        onHide();
    }
}

} // namespace stopgo::ui
