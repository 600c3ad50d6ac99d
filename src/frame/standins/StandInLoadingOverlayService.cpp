/*
 * Defers the end of a hide by one frame through a single routine. Hides that arrive meanwhile only
 * swap the callback, and ShowOverlay cancels the routine.
 */
#include "frame/standins/StandInLoadingOverlayService.h"

#include <utility>

namespace stopgo::frame {

void StandInLoadingOverlayService::ShowOverlay() {
    _routines.Stop(_hiding);
    _onHide = nullptr;
    _wasShown = true;
    _isHidden = false;
}

void StandInLoadingOverlayService::HideOverlay(std::function<void()> onHide) {
    // Before the first show, onHide is dropped without running.
    if (!_wasShown) {
        return;
    }
    _onHide = std::move(onHide);
    if (!_routines.IsRunning(_hiding)) {
        _hiding = _routines.Start(FinishHideNextFrame(this));
    }
}

platform::Routine StandInLoadingOverlayService::FinishHideNextFrame(StandInLoadingOverlayService* self) {
    co_await platform::NextFrame{};
    self->_isHidden = true;
    // Cleared before onHide runs, so a hide requested inside it starts a new routine.
    self->_hiding = {};
    if (auto onHide = std::exchange(self->_onHide, nullptr)) {
        onHide();
    }
}

} // namespace stopgo::frame
