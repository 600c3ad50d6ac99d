#pragma once

#include "frame/services/ILoadingOverlayService.h"
#include "platform/scene/Object.h"

namespace stopgo::ui {

class LoadingOverlay;
class LoadingOverlayFactory;

// Shows and hides the one loading overlay. Hiding does nothing, and never runs its action, unless
// the overlay was shown through this service; without its template the overlay counts as shown and
// a hide runs its action at once, so start-up still reaches the lobby.
class LoadingOverlayService final : public frame::ILoadingOverlayService {
public:
    explicit LoadingOverlayService(LoadingOverlayFactory& loadingOverlayFactory);

    void ShowOverlay() override;
    void HideOverlay(std::function<void()> onHide) override;
    bool IsOverlayHidden() const override;

    // The overlay shown through this service; null before that or without its template.
    LoadingOverlay* Overlay() const;

private:
    LoadingOverlayFactory& _loadingOverlayFactory;
    platform::Ref<LoadingOverlay> _loadingOverlay;
    bool _shown = false;         // ShowOverlay was called
    bool _hiddenWithout = false; // hidden although there was no overlay object
};

} // namespace stopgo::ui
