#pragma once

#include "features/characters/IAchievementsRecorder.h"
#include "frame/services/IAchievementsService.h"
#include "gameplay/flow/ILevelAchievements.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {
class IStaticDataService;
class IPlatformAuthService;
class IPlatformAchievementsService;
struct AchievementConfig;
namespace Data::Progress {
struct AccountAchievementsProgress;
struct AchievementEntry;
} // namespace Data::Progress
} // namespace stopgo::frame

namespace stopgo::features {

// Turns what the player did into achievement unlocks and steps on the active account (the guest's
// while nobody is signed in) and submits each change to the games platform. An entry stays marked
// unsynced until the platform confirms exactly its current state. Holds no state of its own: the
// entries are the saved record's; it requests no save (the next one writes them).
class AchievementsService final : public frame::IAchievementsService,
                                  public gameplay::ILevelAchievements,
                                  public IAchievementsRecorder {
public:
    AchievementsService(frame::IStaticDataService& staticDataService,
                        frame::IPlatformAuthService& platformAuthService,
                        frame::IPlatformAchievementsService& platformAchievementsService);

    // With a signed-in account: moves the guest's entries to it, catches the skin counters up with the
    // unlocked skins and submits every entry still unsynced. Nothing while signed out.
    void Init() override;

    // Blank ids, non-positive steps or targets and ids without a configuration are ignored (the last
    // logged).
    void UnlockAchievement(std::string_view id);
    void IncrementAchievementProgress(std::string_view id, int steps);
    // Raises the progress to at least target; submits the progress even when nothing changed.
    void UpdateAchievementProgress(std::string_view id, int target);

    void RecordNormalLevelCompleted() override;
    void RecordBonusLevelCompleted() override;
    void RecordChallengeLevelCompleted();
    void RecordCoinsCollected(int count) override;
    void RecordCoinsSpent(int count) override;
    void RecordSkinsUnlocked(int count) override;
    void RecordCompletedLevelWithSkin(std::string_view skinId) override;
    void RecordRainbowPathWin();

private:
    // Which account's entries a change went to: the user id, or none for the guest. Kept by value in
    // platform callbacks, which may run after a synchronisation replaced the record.
    using AccountKey = std::optional<std::string>;

    bool IsSignedInWithId() const;
    AccountKey ActiveAccount() const;
    frame::Data::Progress::AccountAchievementsProgress& ActiveAchievementsProgress();
    const frame::AchievementConfig* ConfigFor(std::string_view id) const;

    void SubmitByKind(const frame::AchievementConfig& config, const frame::Data::Progress::AchievementEntry& entry);
    void SubmitProgress(const frame::AchievementConfig& config, const frame::Data::Progress::AchievementEntry& entry);
    void SubmitUnlock(const frame::AchievementConfig& config, const frame::Data::Progress::AchievementEntry& entry);
    std::function<void(bool)> Confirmation(const frame::Data::Progress::AchievementEntry& entry) const;

    frame::IStaticDataService& _staticDataService;
    frame::IPlatformAuthService& _platformAuthService;
    frame::IPlatformAchievementsService& _platformAchievementsService;
};

} // namespace stopgo::features
