#pragma once

#include "frame/services/ILoadingOverlayService.h"
#include "platform/routine/RoutineRunner.h"

namespace stopgo::frame {

// An overlay without a picture: hiding finishes on the next frame (the overlay then counts as hidden
// and onHide runs); a second hide before then replaces onHide, and only the latest runs, once.
class StandInLoadingOverlayService final : public ILoadingOverlayService {
public:
    // Also drops a hide that has not finished yet.
    void ShowOverlay() override;
    void HideOverlay(std::function<void()> onHide) override;
    bool IsOverlayHidden() const override { return _isHidden; }

private:
    static platform::Routine FinishHideNextFrame(StandInLoadingOverlayService* self);

    bool _wasShown = false;
    bool _isHidden = true;
    std::function<void()> _onHide;
    platform::RoutineHandle _hiding;
    platform::RoutineRunner _routines{"LoadingOverlay"};
};

} // namespace stopgo::frame
