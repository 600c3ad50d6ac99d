/*
 * Forwards show and hide requests to the overlay its factory provides, and keeps two flags that
 * stand in for the overlay's state when there is none.
 */
#include "ui/overlays/LoadingOverlayService.h"

#include "ui/overlays/LoadingOverlay.h"
#include "ui/overlays/LoadingOverlayFactory.h"

#include <utility>

namespace stopgo::ui {

LoadingOverlayService::LoadingOverlayService(LoadingOverlayFactory& loadingOverlayFactory)
    : _loadingOverlayFactory(loadingOverlayFactory) {}

void LoadingOverlayService::ShowOverlay() {
    _shown = true;
    _hiddenWithout = false;
    LoadingOverlay* overlay = _loadingOverlayFactory.GetOrCreateOverlay();
    _loadingOverlay = platform::Ref<LoadingOverlay>(overlay);
    if (overlay) {
        overlay->Show();
    }
}

void LoadingOverlayService::HideOverlay(std::function<void()> onHide) {
    if (!_shown) {
        return;
    }
    if (auto* overlay = _loadingOverlay.Get()) {
        overlay->Hide(std::move(onHide));
        return;
    }
    // Set before the action runs, so an action that asks sees the overlay hidden, and one that
    // shows it again doesn't have its reset of this flag overwritten.
    _hiddenWithout = true;
    if (onHide) {
        onHide();
    }
}

bool LoadingOverlayService::IsOverlayHidden() const {
    if (!_shown) {
        return true;
    }
    // With an overlay its own state counts, so this stays false while the bar is still filling
    // after a hide.
    if (const auto* overlay = _loadingOverlay.Get()) {
        return overlay->IsHidden();
    }
    return _hiddenWithout;
}

LoadingOverlay* LoadingOverlayService::Overlay() const {
    return _loadingOverlay.Get();
}

} // namespace stopgo::ui
