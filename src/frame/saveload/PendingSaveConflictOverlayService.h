#pragma once

#include "frame/saveload/ISaveConflictOverlayService.h"

namespace stopgo::frame {

// Keeps a save conflict open until someone answers it through Choose: stands in for the overlay
// until the UI shows one (tests and developer tools answer here). Start-up waits meanwhile.
class PendingSaveConflictOverlayService final : public ISaveConflictOverlayService {
public:
    void ShowOverlay(const Data::Progress::PlayerData& cloudData, const Data::Progress::PlayerData& localData,
                     ChoiceCallback callback) override;

    // Whether a conflict waits for an answer.
    bool IsShowing() const { return static_cast<bool>(_callback); }
    // The records of the waiting conflict; null when none waits. Transient, do not store.
    const Data::Progress::PlayerData* CloudData() const { return IsShowing() ? _cloudData : nullptr; }
    const Data::Progress::PlayerData* LocalData() const { return IsShowing() ? _localData : nullptr; }

    // Answers the waiting conflict (once); false, with an error line, when none waits.
    bool Choose(SaveConflictChoice choice);

private:
    const Data::Progress::PlayerData* _cloudData = nullptr;
    const Data::Progress::PlayerData* _localData = nullptr;
    ChoiceCallback _callback;
};

} // namespace stopgo::frame
