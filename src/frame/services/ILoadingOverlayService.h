#pragma once

#include <functional>

namespace stopgo::frame {

// The loading overlay that covers the screen during start-up and scene reloads; it outlives scenes.
class ILoadingOverlayService {
public:
    virtual ~ILoadingOverlayService() = default;
    virtual void ShowOverlay() = 0;
    // Hides an overlay shown through this service and then runs onHide (the overlay already counts
    // as hidden when it runs); does nothing, and never runs onHide, when none was shown.
    virtual void HideOverlay(std::function<void()> onHide) = 0;
    // True when nothing was shown yet or the shown overlay has finished hiding.
    virtual bool IsOverlayHidden() const = 0;
};

} // namespace stopgo::frame
