#pragma once

#include "features/dailymissions/DailyMissionsCalendar.h"
#include "frame/records/DailyMissionType.h"
#include "types/CharacterRarity.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::frame {
struct DailyMissionConfig;
struct DailyMissionsChapterConfig;
struct DailyMissionsDayConfig;
struct DailyMissionsSettings;
} // namespace stopgo::frame
namespace stopgo::frame::Data::Progress {
struct DailyMissionsProgressData;
}

namespace stopgo::features {

// Every rule of the daily missions over one saved record: the current chapter and its day cycle,
// the set issued for a mission date, progress, claims, the chapter advance, rerolls, completion and
// the replacement of a claimed set. Reads no clock (callers pass the local time), pays nothing,
// never saves and fires nothing; the service does all that.
class DailyMissionsState {
public:
    using Date = DailyMissionsCalendar::Date;
    using LocalTime = DailyMissionsCalendar::LocalTime;
    // Given n >= 1, an index from 0 to n - 1.
    using Chooser = std::function<int(int)>;
    using Config = frame::DailyMissionConfig;

    // Throws std::invalid_argument naming "settings" or "progressData" when one is null. Both must
    // outlive the state.
    DailyMissionsState(const frame::DailyMissionsSettings* settings,
                       frame::Data::Progress::DailyMissionsProgressData* progressData);

    frame::Data::Progress::DailyMissionsProgressData& ProgressData() const { return *_progress; }
    const frame::DailyMissionsSettings& Settings() const { return *_settings; }

    const frame::DailyMissionsChapterConfig* CurrentChapter() const;
    int ChapterIndex() const;
    const frame::DailyMissionsDayConfig* GetDayForDate(Date missionDate) const;

    // Issues the set of now's mission date, or keeps (and repairs) the one issued; whether the record
    // changed.
    bool Refresh(LocalTime now);
    // rarity is needed (and compared) only for CompleteLevelsWithRarity.
    bool AddProgress(frame::Data::Progress::DailyMissionType type, int amount,
                     std::optional<types::CharacterRarity> rarity = std::nullopt);

    bool CanClaimReward(std::string_view instanceId) const;
    bool TryClaimReward(std::string_view instanceId, int& coins);
    bool TryClaimAllRewards(int& coins);
    bool HasClaimableRewards() const;
    bool IsSetClaimed() const;

    bool IsCurrentChapterFinished() const;
    bool CanClaimChapterReward() const;
    bool TryClaimChapterReward(std::optional<Date> missionDate = std::nullopt);

    std::vector<const Config*> GetRerollCandidates(std::string_view instanceId,
                                                   bool includeFinished = false) const;
    bool HasFreeReroll() const;
    bool TryReroll(std::string_view instanceId, bool useFreeReroll, const Chooser& chooser);
    bool CanCompleteWithAd(std::string_view instanceId) const;
    bool TryCompleteWithAd(std::string_view instanceId);

    bool CanRefreshCompletedSet() const;
    std::optional<std::vector<const Config*>> BuildCompletedSetReplacement(const Chooser& chooser) const;
    bool TryRefreshCompletedSet(const Chooser& chooser);

    // _missions, or, with the flag, _missions followed by the initial missions not already in it.
    static std::vector<const Config*> RerollPool(const frame::DailyMissionsDayConfig& day);
    // The k-th non-empty day, k = cycleDay wrapped into the chapter's day count; null without days.
    static const frame::DailyMissionsDayConfig* GetDay(const frame::DailyMissionsChapterConfig& chapter,
                                                       std::int64_t cycleDay);
    static int DayCount(const frame::DailyMissionsChapterConfig& chapter);
    static int GetLegacyDayIndex(const frame::DailyMissionsChapterConfig& chapter, int weekday);

private:
    bool EnsureDayCycle(Date missionDate);
    void StartDayCycle(const frame::DailyMissionsChapterConfig& chapter, Date start);
    const frame::DailyMissionsChapterConfig* FirstChapter() const;
    const frame::DailyMissionsDayConfig* DayOfStoredDate() const;

    const frame::DailyMissionsSettings* _settings;
    frame::Data::Progress::DailyMissionsProgressData* _progress;
};

} // namespace stopgo::features
