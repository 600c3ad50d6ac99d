/*
 * Passes a save conflict to the overlay and lets the overlay give the answer, or answers by itself
 * through a routine when no overlay can be made. Either way the callback runs after ShowOverlay
 * has returned, not inside it.
 */
#include "ui/overlays/SaveConflictOverlayService.h"

#include "platform/core/Log.h"
#include "ui/overlays/SaveConflictOverlay.h"
#include "ui/overlays/SaveConflictOverlayFactory.h"

#include <utility>

namespace stopgo::ui {

SaveConflictOverlayService::SaveConflictOverlayService(SaveConflictOverlayFactory& overlayFactory)
    : _overlayFactory(overlayFactory) {}

void SaveConflictOverlayService::ShowOverlay(const frame::Data::Progress::PlayerData& cloudData,
                                             const frame::Data::Progress::PlayerData& localData,
                                             ChoiceCallback callback) {
    SaveConflictOverlay* overlay = _overlayFactory.GetOrCreateOverlay();
    _overlay = platform::Ref<SaveConflictOverlay>(overlay);
    if (!overlay) {
        platform::Log::Error(
            "[SaveConflictOverlayService] no overlay to ask the player; keeping the cloud record");
        _routines.Start(AnswerDefault(std::move(callback)));
        return;
    }
    // Filled in before it is shown, so the previous conflict's records never appear.
    overlay->Init(cloudData, localData, std::move(callback));
    overlay->Show();
}

// Hiding gives no answer: the callback stays with the overlay until the use button is pressed or a
// new Init replaces it.
void SaveConflictOverlayService::HideOverlay() {
    if (auto* overlay = _overlay.Get()) {
        overlay->Hide();
    }
}

// Takes the callback by value, so the routine owns it across the wait; a reference would outlive
// the ShowOverlay call it came from.
platform::Routine SaveConflictOverlayService::AnswerDefault(ChoiceCallback callback) {
    co_await platform::NextFrame{};
    if (callback) {
        callback(frame::SaveConflictChoice::Cloud);
    }
}

SaveConflictOverlay* SaveConflictOverlayService::Overlay() const {
    return _overlay.Get();
}

} // namespace stopgo::ui
