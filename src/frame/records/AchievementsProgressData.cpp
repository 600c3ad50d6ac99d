/*
 * Chooses the record that achievement progress lives in: the guest's, or one found by user id in a
 * list and added on a miss. The lookups run EnsureData first, so a guest record with a blank id
 * has its id back before a caller sees it. Migration uses the same lookup to fold guest entries
 * into an account.
 */
#include "frame/records/AchievementsProgressData.h"

#include <algorithm>

namespace stopgo::frame::Data::Progress {

namespace {
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}
} // namespace

void AchievementsProgressData::EnsureData() {
    if (IsBlank(GuestProgress.UserId)) {
        GuestProgress.UserId = std::string(AccountAchievementsProgress::GuestUserId);
    }
}

AccountAchievementsProgress& AchievementsProgressData::GetGuestProgress() {
    EnsureData();
    return GuestProgress;
}

AccountAchievementsProgress& AchievementsProgressData::GetAccountProgress(std::string_view userId) {
    EnsureData();
    if (IsBlank(userId)) {
        return GuestProgress;
    }
    for (auto& account : AccountsProgress) {
        if (account.UserId == userId) {
            return account;
        }
    }
    AccountAchievementsProgress& added = AccountsProgress.emplace_back();
    added.UserId = std::string(userId);
    return added;
}

AccountAchievementsProgress& AchievementsProgressData::GetActiveProgress(bool isAuthenticated,
                                                                         std::string_view userId) {
    return isAuthenticated ? GetAccountProgress(userId) : GetGuestProgress();
}

void AchievementsProgressData::MigrateGuestProgressToAccount(std::string_view userId) {
    EnsureData();
    if (IsBlank(userId) || GuestProgress.IsEmpty()) {
        return;
    }
    // This reference stays valid through the loop: only the account's own entry list grows there,
    // not AccountsProgress.
    AccountAchievementsProgress& account = GetAccountProgress(userId);
    for (const auto& guestEntry : GuestProgress.Achievements) {
        if (!IsBlank(guestEntry.Id)) {
            account.GetAchievementEntry(guestEntry.Id).MergeFrom(guestEntry);
        }
    }
    // With the list emptied, a second call returns early and cannot merge the same entries again.
    GuestProgress.Clear();
}

} // namespace stopgo::frame::Data::Progress
