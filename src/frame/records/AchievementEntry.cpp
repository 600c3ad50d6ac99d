/*
 * Changes one entry's progress and unlocked state, comparing the new values with the old before
 * storing them to decide the unsynced mark.
 */
#include "frame/records/AchievementEntry.h"

#include <algorithm>
#include <cstdint>

namespace stopgo::frame::Data::Progress {

void AchievementEntry::AddProgress(int progress, int maxProgress) {
    const std::int64_t top = std::max(maxProgress, 0);
    // In 64 bits: a saved progress near the int limit plus a step must not wrap.
    const auto next = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Progress} + progress, 0, top));
    // With maxProgress at 0 or below, top and next are both 0, so the entry unlocks at once.
    const bool unlocked = next >= top;
    if (next != Progress || unlocked != IsUnlocked) {
        HasUnsyncedChanges = true;
    }
    Progress = next;
    IsUnlocked = unlocked;
}

void AchievementEntry::SetUnlocked() {
    if (IsUnlocked) {
        return;
    }
    IsUnlocked = true;
    HasUnsyncedChanges = true;
}

void AchievementEntry::MergeFrom(const AchievementEntry& source) {
    const bool gainsProgress = Progress < source.Progress;
    const bool unlocked = IsUnlocked || source.IsUnlocked;
    // Progress 3 merged with a synced, still locked 5 becomes 5 and is marked; merging that source
    // again changes nothing.
    if (gainsProgress || unlocked != IsUnlocked || source.HasUnsyncedChanges) {
        HasUnsyncedChanges = true;
    }
    Progress = std::max(Progress, source.Progress);
    IsUnlocked = unlocked;
}

} // namespace stopgo::frame::Data::Progress
