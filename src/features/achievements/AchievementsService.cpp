/*
 * Translates game events into changes of saved achievement entries and reports them to the games
 * platform. The Record methods pick ids and pass them to the unlock, increment or update method,
 * which looks up the configuration, changes the active account's entry and then submits it. The
 * platform's answer comes back through the callback made by Confirmation, which clears the
 * unsynced mark if the entry has not moved on. Init picks up what is still marked once an account
 * is signed in.
 */
#include "features/achievements/AchievementsService.h"

#include "features/achievements/AchievementsIds.h"
#include "frame/platformservices/IPlatformAchievementsService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/records/AchievementsProgressData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/AchievementsStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace stopgo::features {

using frame::AchievementConfig;
using frame::Data::GameValues;
using frame::Data::Progress::AccountAchievementsProgress;
using frame::Data::Progress::AchievementEntry;

namespace {

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// The entry as it is in the record now, without appending anything: a callback that arrives after a
// synchronisation replaced the record finds the new record's entry, or none.
AchievementEntry* FindEntry(const std::optional<std::string>& account, std::string_view id) {
    auto& data = GameValues::AchievementsProgressData();
    AccountAchievementsProgress* progress = nullptr;
    // No account means the guest's list. A user id that is not in the record gives null instead of
    // a new account, so a late answer cannot create one.
    if (!account) {
        progress = &data.GetGuestProgress();
    } else {
        for (auto& candidate : data.AccountsProgress) {
            if (candidate.UserId == *account) {
                progress = &candidate;
                break;
            }
        }
    }
    if (progress == nullptr) {
        return nullptr;
    }
    for (auto& entry : progress->Achievements) {
        if (entry.Id == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

AchievementsService::AchievementsService(frame::IStaticDataService& staticDataService,
                                         frame::IPlatformAuthService& platformAuthService,
                                         frame::IPlatformAchievementsService& platformAchievementsService)
    : _staticDataService(staticDataService), _platformAuthService(platformAuthService),
      _platformAchievementsService(platformAchievementsService) {}

// Being authenticated is not enough: with a blank user id the player is treated as a guest, so
// progress is not filed under an empty account name.
bool AchievementsService::IsSignedInWithId() const {
    return _platformAuthService.IsAuthenticated() && !IsBlank(_platformAuthService.GetUserId());
}

// Uses the same test as ActiveAchievementsProgress, so the key put into a callback names the same
// list that the entry was taken from.
AchievementsService::AccountKey AchievementsService::ActiveAccount() const {
    if (IsSignedInWithId()) {
        return _platformAuthService.GetUserId();
    }
    return std::nullopt;
}

AccountAchievementsProgress& AchievementsService::ActiveAchievementsProgress() {
    const bool signedIn = IsSignedInWithId();
    return GameValues::AchievementsProgressData().GetActiveProgress(
        signedIn, signedIn ? _platformAuthService.GetUserId() : std::string());
}

// Logs a missing configuration, and callers then return before touching the record, so an unknown
// id leaves no entry behind.
const AchievementConfig* AchievementsService::ConfigFor(std::string_view id) const {
    const AchievementConfig* config = _staticDataService.AchievementsStaticData().GetAchievementConfig(id);
    if (config == nullptr) {
        platform::Log::Error("[AchievementsService] no configuration for achievement \"" + std::string(id) +
                             "\"; the change is skipped");
    }
    return config;
}

void AchievementsService::Init() {
    if (!_platformAuthService.IsAuthenticated() || !IsSignedInWithId()) {
        return;
    }
    const std::string userId = _platformAuthService.GetUserId();
    // Has to come before the steps below, which read the active account: the guest's progress must
    // already be there when the skin counters are compared and the unsynced entries gathered.
    GameValues::AchievementsProgressData().MigrateGuestProgressToAccount(userId);

    const int unlockedSkins = static_cast<int>(GameValues::UnlockedCharacters().size());
    if (unlockedSkins > 0) {
        if (!ActiveAchievementsProgress().GetAchievementEntry(AchievementsIds::Unlock_First_Skin).IsUnlocked) {
            UnlockAchievement(AchievementsIds::Unlock_First_Skin);
        }
        for (const std::string_view id : {AchievementsIds::Unlock_Skins_10, AchievementsIds::Unlock_Skins_45}) {
            // Compares with the total of unlocked skins, so skins gained before this sign-in are
            // made up for. With 12 skins and a counter at 9, the update adds the missing 3.
            if (ActiveAchievementsProgress().GetAchievementEntry(id).Progress < unlockedSkins) {
                UpdateAchievementProgress(id, unlockedSkins);
            }
        }
    }

    // Ids first: a submission's callback may run inside the call and nothing here may hold a
    // reference into the list across it.
    std::vector<std::string> pending;
    for (const auto& entry : ActiveAchievementsProgress().Achievements) {
        if (entry.HasUnsyncedChanges) {
            pending.push_back(entry.Id);
        }
    }
    for (const auto& id : pending) {
        const AchievementConfig* config = _staticDataService.AchievementsStaticData().GetAchievementConfig(id);
        if (config == nullptr) {
            continue; // an entry of an achievement that no longer exists
        }
        // The entry is looked up anew for each id, as an earlier submission's callback may have
        // changed the record.
        SubmitByKind(*config, ActiveAchievementsProgress().GetAchievementEntry(id));
    }
}

void AchievementsService::UnlockAchievement(std::string_view id) {
    if (IsBlank(id)) {
        return;
    }
    const AchievementConfig* config = ConfigFor(id);
    if (config == nullptr) {
        return;
    }
    AchievementEntry& entry = ActiveAchievementsProgress().GetAchievementEntry(id);
    // The entry is changed before it is submitted, because Confirmation copies its state at that
    // moment and compares against it later.
    entry.SetUnlocked();
    SubmitByKind(*config, entry);
}

void AchievementsService::IncrementAchievementProgress(std::string_view id, int steps) {
    if (steps <= 0 || IsBlank(id)) {
        return;
    }
    const AchievementConfig* config = ConfigFor(id);
    if (config == nullptr) {
        return;
    }
    AchievementEntry& entry = ActiveAchievementsProgress().GetAchievementEntry(id);
    entry.AddProgress(steps, config->TargetSteps);
    SubmitProgress(*config, entry);
}

// Takes a total, where IncrementAchievementProgress takes a step count. A target of 12 on an entry
// at 9 adds 3; on an entry at 15 it adds nothing, so progress cannot go down.
void AchievementsService::UpdateAchievementProgress(std::string_view id, int target) {
    if (target <= 0 || IsBlank(id)) {
        return;
    }
    const AchievementConfig* config = ConfigFor(id);
    if (config == nullptr) {
        return;
    }
    AchievementEntry& entry = ActiveAchievementsProgress().GetAchievementEntry(id);
    if (target - entry.Progress > 0) {
        entry.AddProgress(target - entry.Progress, config->TargetSteps);
    }
    SubmitProgress(*config, entry);
}

// An achievement counts as incremental only if it also has a positive target; otherwise it is
// reported as a plain unlock, and only once the entry is unlocked. Init can therefore pass any
// unsynced entry here.
void AchievementsService::SubmitByKind(const AchievementConfig& config, const AchievementEntry& entry) {
    if (config.IsIncremental && config.TargetSteps > 0) {
        SubmitProgress(config, entry);
    } else if (entry.IsUnlocked) {
        SubmitUnlock(config, entry);
    }
}

// Sends the entry's running total and not the last change: after 4 steps plus 1 the platform gets
// 5. A repeated or late submission therefore does not rely on the earlier ones having arrived.
void AchievementsService::SubmitProgress(const AchievementConfig& config, const AchievementEntry& entry) {
    if (entry.Progress <= 0) {
        return;
    }
    _platformAchievementsService.UpdateAchievementProgress(config.CurrentPlatformId(), entry.Progress,
                                                           config.TargetSteps, Confirmation(entry));
}

void AchievementsService::SubmitUnlock(const AchievementConfig& config, const AchievementEntry& entry) {
    _platformAchievementsService.UnlockAchievement(config.CurrentPlatformId(), Confirmation(entry));
}

// Builds the answer handler from a snapshot of the entry. If progress 5 is submitted and the entry
// reaches 6 before the answer, the answer for 5 no longer matches and the mark stays until 6 is
// confirmed. A failure also leaves the mark, so Init can submit the entry again. The account is
// part of the snapshot, so an answer after a change of user still reaches the right list.
std::function<void(bool)> AchievementsService::Confirmation(const AchievementEntry& entry) const {
    // By value only: the answer may come after this service, the entry or the whole record is gone.
    return [account = ActiveAccount(), id = entry.Id, progress = entry.Progress,
            unlocked = entry.IsUnlocked](bool success) {
        if (!success) {
            return;
        }
        AchievementEntry* current = FindEntry(account, id);
        if (current != nullptr && current->Progress == progress && current->IsUnlocked == unlocked) {
            current->ClearUnsyncedChanges();
        }
    };
}

void AchievementsService::RecordNormalLevelCompleted() {
    UnlockAchievement(AchievementsIds::Complete_First_Level);
    for (const std::string_view id : AchievementsIds::LevelCounters) {
        IncrementAchievementProgress(id, 1);
    }
}

void AchievementsService::RecordBonusLevelCompleted() { UnlockAchievement(AchievementsIds::Complete_Bonus_Level); }

void AchievementsService::RecordChallengeLevelCompleted() {
    UnlockAchievement(AchievementsIds::Complete_Challenge);
}

// Here count is the amount of this one gain, not the player's balance; zero or less is dropped in
// IncrementAchievementProgress.
void AchievementsService::RecordCoinsCollected(int count) {
    for (const std::string_view id : AchievementsIds::CoinsCollected) {
        IncrementAchievementProgress(id, count);
    }
}

void AchievementsService::RecordCoinsSpent(int count) {
    for (const std::string_view id : AchievementsIds::CoinsSpent) {
        IncrementAchievementProgress(id, count);
    }
}

// Expects the number of newly unlocked skins, which is added to the counters. Passing the total
// would count earlier skins twice; Init handles totals through UpdateAchievementProgress.
void AchievementsService::RecordSkinsUnlocked(int count) {
    UnlockAchievement(AchievementsIds::Unlock_First_Skin);
    IncrementAchievementProgress(AchievementsIds::Unlock_Skins_10, count);
    IncrementAchievementProgress(AchievementsIds::Unlock_Skins_45, count);
}

// Which skins qualify is decided by the static data, so the skin ids can change there without
// touching the achievement ids. Any other skin records nothing.
void AchievementsService::RecordCompletedLevelWithSkin(std::string_view skinId) {
    const auto& data = _staticDataService.AchievementsStaticData();
    if (IsBlank(skinId)) {
        return;
    }
    if (skinId == data.TurtleSkin.Id) {
        UnlockAchievement(AchievementsIds::Use_Skin_Turtle);
    } else if (skinId == data.KnightSkin.Id) {
        UnlockAchievement(AchievementsIds::Use_Skin_Knight);
    } else if (skinId == data.CrabSkin.Id) {
        UnlockAchievement(AchievementsIds::Use_Skin_Crab);
    }
}

void AchievementsService::RecordRainbowPathWin() { UnlockAchievement(AchievementsIds::Win_Rainbow_Path); }

} // namespace stopgo::features
