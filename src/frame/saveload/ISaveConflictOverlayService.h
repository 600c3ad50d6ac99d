#pragma once

#include "frame/records/PlayerData.h"
#include "frame/saveload/SaveConflictChoice.h"

#include <functional>

namespace stopgo::frame {

// Asks the player which copy of a conflicting saved record to keep (the save-conflict overlay).
class ISaveConflictOverlayService {
public:
    using ChoiceCallback = std::function<void(SaveConflictChoice)>;

    virtual ~ISaveConflictOverlayService() = default;
    // Shows both records; calls back exactly once, with the player's choice, and hides. Both
    // records stay valid until the callback has run (the coordinator keeps them).
    virtual void ShowOverlay(const Data::Progress::PlayerData& cloudData,
                             const Data::Progress::PlayerData& localData, ChoiceCallback callback) = 0;
};

} // namespace stopgo::frame
