#pragma once

#include "features/dailymissions/DailyMissionsCalendar.h"
#include "features/dailymissions/DailyMissionsChapterClaimResult.h"
#include "features/dailymissions/DailyMissionsRerollResult.h"
#include "frame/records/DailyMissionType.h"
#include "frame/services/IDailyMissionsService.h"
#include "platform/di/IDisposable.h"
#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "types/CharacterRarity.h"
#include "types/Difficulty.h"
#include "types/LevelType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {
class IAdsService;
class ISaveRequestHandler;
class IStaticDataService;
struct DailyMissionsChapterConfig;
struct DailyMissionsDayConfig;
struct DailyMissionsSettings;
} // namespace stopgo::frame
namespace stopgo::frame::Data::Progress {
struct DailyMissionsProgressData;
struct PlayerData;
} // namespace stopgo::frame::Data::Progress
namespace stopgo::types {
struct LevelData;
}

namespace stopgo::features {

class CharacterService;
class DailyMissionsRerolls;
class DailyMissionsState;

// The daily missions for the rest of the game: keeps the rules (DailyMissionsState) in step with the
// saved record and the game clock, counts play from the Hub's signals, pays claims in coins, grants
// chapter rewards (skins or coins) and queues them for the screen, and forwards the ad-paid actions.
// Every change is saved and announced on OnMissionsChanged.
class DailyMissionsService final : public frame::IDailyMissionsService, public platform::di::IDisposable {
public:
    using LocalTime = DailyMissionsCalendar::LocalTime;
    static constexpr int RequiredCoreLevels = 2;
    static constexpr const char* kSettingsMissing = "Daily missions settings are missing.";

    // saveRequests and ads may be null (no saves requested, no ads).
    DailyMissionsService(frame::IStaticDataService& staticData, frame::ISaveRequestHandler* saveRequests,
                         frame::IAdsService* ads, CharacterService* characters);
    ~DailyMissionsService() override;

    // Once. Without chapters in the settings it logs kSettingsMissing and leaves the feature off, so
    // the rest of the start-up still runs.
    void Init() override;
    void Refresh();

    platform::CallbackList<>& OnMissionsChanged() { return _onMissionsChanged; }
    platform::CallbackList<DailyMissionsRerollResult>& OnRerollResult() { return _onRerollResult; }

    const frame::DailyMissionsSettings& Settings() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsUnlocked() const;
    LocalTime LocalNow() const { return DailyMissionsCalendar::LocalNow(); }
    bool IsEvening() const;
    // Null before the first refresh.
    frame::Data::Progress::DailyMissionsProgressData* ProgressData() const;
    const frame::DailyMissionsChapterConfig* CurrentChapter() const;
    const frame::DailyMissionsDayConfig* GetDayForDate(DailyMissionsCalendar::Date missionDate) const;
    CharacterService* Characters() const { return _characters; }

    bool HasUnclaimedRewards() const;
    bool HasUnseenUnlock() const;
    void MarkScreenOpened();

    bool CanClaimReward(std::string_view instanceId) const;
    bool ClaimReward(std::string_view instanceId);
    bool CanClaimAllRewards() const;
    bool ClaimAllRewards();

    bool IsSetClaimed() const;
    bool CanRefreshCompletedSet() const;
    void RefreshCompletedSet();
    bool HasFreeReroll() const;
    bool IsRerollBusy() const;
    bool CanReroll(std::string_view instanceId) const;
    void Reroll(const std::string& instanceId);
    bool CanCompleteWithAd(std::string_view instanceId) const;
    void CompleteWithAd(const std::string& instanceId);

    // Takes the oldest granted chapter reward waiting to be shown (it was paid when granted).
    bool TryTakeChapterRewardPresentation(DailyMissionsChapterClaimResult& result);

    void Dispose() override;

private:
    // The state, when it still works on the current saved record; null otherwise.
    DailyMissionsState* LiveState() const;
    void PersistAndNotify();
    bool Settle();
    bool GrantReadyChapterRewards();
    bool IsChapterRewardGrantable() const;
    bool GrantOneChapterReward(DailyMissionsChapterClaimResult& result);
    void ScheduleReset(LocalTime now);
    void Record(frame::Data::Progress::DailyMissionType type, int amount,
                std::optional<types::CharacterRarity> rarity = std::nullopt);
    void StartRun(const types::LevelData* level);
    void CloseRun() { _runOpen = false; }
    bool IsRunRecordable() const;
    void OnLevelFinish(int reviveCount);
    void OnChallengeFinish();
    void OnAdCompleted(int adType, const std::string& placement);

    const frame::Data::Progress::PlayerData* _runProfile = nullptr;
    types::LevelType _runType = types::LevelType::Normal;
    std::optional<types::Difficulty> _runDifficulty;
    std::optional<types::CharacterRarity> _runRarity;
    bool _runOpen = false;
    bool _runEligible = false;
    bool _runRevived = false;
    platform::CallbackList<> _onMissionsChanged;
    platform::CallbackList<DailyMissionsRerollResult> _onRerollResult;
    bool _isInitialized = false;
    frame::IStaticDataService& _staticData;
    frame::ISaveRequestHandler* _saveRequests;
    frame::IAdsService* _ads;
    CharacterService* _characters;
    bool _isClaimingChapter = false;
    bool _isSettling = false;
    bool _isRefreshing = false;
    bool _lastEvening = false;
    platform::SubscriptionBag _subscriptions;
    std::shared_ptr<DailyMissionsState> _state;
    platform::Subscription _midnightTimer;
    std::optional<LocalTime> _scheduledReset;
    std::unique_ptr<DailyMissionsRerolls> _rerolls;
};

} // namespace stopgo::features
