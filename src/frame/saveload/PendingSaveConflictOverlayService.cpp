/*
 * Holds one open conflict as a callback plus pointers to the two records. The callback is what
 * marks a conflict as open. ShowOverlay returns at once, and the answer arrives later through
 * Choose.
 */
#include "frame/saveload/PendingSaveConflictOverlayService.h"

#include "platform/core/Log.h"

#include <utility>

namespace stopgo::frame {

void PendingSaveConflictOverlayService::ShowOverlay(const Data::Progress::PlayerData& cloudData,
                                                    const Data::Progress::PlayerData& localData,
                                                    ChoiceCallback callback) {
    if (_callback) {
        platform::Log::Warning("[SaveConflict] a new conflict replaces one nobody answered");
    }
    // The records are not copied, so the caller must keep both in place until the choice is made.
    _cloudData = &cloudData;
    _localData = &localData;
    _callback = std::move(callback);
    platform::Log::Warning("[SaveConflict] the local and cloud records conflict: waiting for a choice");
}

bool PendingSaveConflictOverlayService::Choose(SaveConflictChoice choice) {
    if (!_callback) {
        platform::Log::Error("[SaveConflict] a choice came but no conflict waits for one");
        return false;
    }
    // The callback is taken out and the pointers cleared before it runs, so it finds no open
    // conflict and may show a new one.
    auto callback = std::exchange(_callback, nullptr);
    _cloudData = nullptr;
    _localData = nullptr;
    callback(choice);
    return true;
}

} // namespace stopgo::frame
