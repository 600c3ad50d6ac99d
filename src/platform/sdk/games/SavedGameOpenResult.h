#pragma once

#include "platform/sdk/games/SavedGameData.h"
#include "platform/sdk/games/SavedGameMetadata.h"
#include "platform/sdk/games/SavedGameRequestStatus.h"

namespace stopgo::platform {

// The answer to an open. When another device's copy disagreed with the cloud's, conflict is set,
// both snapshots are handed back and game is the copy the strategy kept (the other is gone).
struct SavedGameOpenResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    SavedGameMetadata game; // open when status is Success
    bool conflict = false;
    SavedGameData original; // with conflict: the copy the cloud held (empty when it held none)
    SavedGameData unmerged; // with conflict: the other device's copy
};

} // namespace stopgo::platform
