#pragma once

#include "frame/records/AchievementEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::frame::Data::Progress {

// The achievement entries of one games-platform account, or of the guest.
struct AccountAchievementsProgress {
    static constexpr std::string_view GuestUserId = "guest";

    std::string UserId;
    std::vector<AchievementEntry> Achievements;

    static AccountAchievementsProgress CreateGuest() { return {std::string(GuestUserId), {}}; }

    // The entry of that id (ordinal), appended locked with no progress when there is none. The
    // reference lasts until the next entry is appended.
    AchievementEntry& GetAchievementEntry(std::string_view id);
    bool IsEmpty() const { return Achievements.empty(); }
    void Clear() { Achievements.clear(); }

    bool operator==(const AccountAchievementsProgress&) const = default;

    template <class V> void Fields(V& v) {
        v("UserId", UserId);
        v("Achievements", Achievements);
    }
};

} // namespace stopgo::frame::Data::Progress
