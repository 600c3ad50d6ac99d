#pragma once

#include "frame/records/AccountAchievementsProgress.h"

#include <string_view>
#include <vector>

namespace stopgo::frame::Data::Progress {

// Achievement progress per account: the guest's while nobody is signed in, and one record per
// signed-in user id. References handed out last until the next account is appended.
struct AchievementsProgressData {
    AccountAchievementsProgress GuestProgress = AccountAchievementsProgress::CreateGuest();
    std::vector<AccountAchievementsProgress> AccountsProgress;

    // The account of userId when signed in, else the guest (repaired first).
    AccountAchievementsProgress& GetActiveProgress(bool isAuthenticated, std::string_view userId);
    // The account whose UserId equals userId (ordinal), appended empty when none; a blank id (empty or
    // white space) gives the guest and appends nothing.
    AccountAchievementsProgress& GetAccountProgress(std::string_view userId);
    AccountAchievementsProgress& GetGuestProgress();
    // Repairs a guest record read with a blank user id.
    void EnsureData();
    // Merges the guest's entries into the account of userId and empties the guest's list; nothing for
    // a blank id or a guest without entries. Guest entries with a blank id are dropped.
    void MigrateGuestProgressToAccount(std::string_view userId);

    bool operator==(const AchievementsProgressData&) const = default;

    template <class V> void Fields(V& v) {
        v("GuestProgress", GuestProgress);
        v("AccountsProgress", AccountsProgress);
    }
};

} // namespace stopgo::frame::Data::Progress
