#pragma once

#include <string>

namespace stopgo::frame::Data::Progress {

// One achievement's local state. HasUnsyncedChanges stays set until the games platform confirms the
// current state; only the achievements service clears it.
struct AchievementEntry {
    std::string Id;
    bool IsUnlocked = false;
    bool HasUnsyncedChanges = false;
    int Progress = 0;

    // Progress += progress, kept within 0..maxProgress (a negative maxProgress counts as 0); unlocked
    // exactly when progress reaches maxProgress, so a negative step can lock it again. Marks unsynced
    // when progress or the unlocked state changed; never clears the mark.
    void AddProgress(int progress, int maxProgress);
    // Unlocks and marks unsynced; nothing when already unlocked.
    void SetUnlocked();
    void ClearUnsyncedChanges() { HasUnsyncedChanges = false; }
    // Takes the larger progress and either unlocked state; marks unsynced when this entry gained
    // progress or its unlocked state, or when the source had unsynced changes.
    void MergeFrom(const AchievementEntry& source);

    bool operator==(const AchievementEntry&) const = default;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("IsUnlocked", IsUnlocked);
        v("HasUnsyncedChanges", HasUnsyncedChanges);
        v("Progress", Progress);
    }
};

} // namespace stopgo::frame::Data::Progress
