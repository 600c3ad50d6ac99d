/*
 * Works out the daily missions by reading the settings and writing straight into the saved
 * progress record that both pointers lead to. Refresh comes first: it settles the current chapter,
 * its day cycle and the set for the mission date, and the claims and rerolls then work on that
 * set. Progress or an ad completes a mission, claiming it raises the chapter count, and a high
 * enough count lets TryClaimChapterReward move to the next chapter. A Try method that returns
 * false leaves the record as it was. Configs are handed around as pointers into the settings,
 * while missions are separate instances created from them.
 */
#include "features/dailymissions/DailyMissionsState.h"

#include "frame/records/DailyMissionsProgressData.h"
#include "frame/staticdata/DailyMissionsSettings.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <unordered_set>

namespace stopgo::features {

using frame::DailyMissionsChapterConfig;
using frame::DailyMissionsDayConfig;
using frame::Data::Progress::DailyMissionInstanceData;
using frame::Data::Progress::DailyMissionType;

namespace {
// Gives the first match, or null. The pointer leads into the vector itself, so it must not be kept
// once Missions is replaced.
DailyMissionInstanceData* FindMission(std::vector<DailyMissionInstanceData>& missions, std::string_view id) {
    for (auto& mission : missions) {
        if (mission.InstanceId == id) {
            return &mission;
        }
    }
    return nullptr;
}

// Either flag is enough, so a record marked Rewarded but not Completed gets no more progress
// either.
bool IsFinished(const DailyMissionInstanceData& mission) {
    return mission.Completed || mission.Rewarded;
}

// Counts unusable configs too. The issued set can therefore be smaller than this number, while a
// replacement for a claimed set must fill all of these slots.
int ActiveSlots(const DailyMissionsDayConfig& day) {
    return static_cast<int>(day.InitialMissions.size());
}

// An empty chooser picks the first entry. n must be at least 1, because std::clamp is undefined
// when its upper bound is below the lower one.
int Choose(const DailyMissionsState::Chooser& chooser, int n) {
    const int index = chooser ? chooser(n) : 0;
    return std::clamp(index, 0, n - 1); // a chooser out of range must not read past the list
}
} // namespace

DailyMissionsState::DailyMissionsState(const frame::DailyMissionsSettings* settings,
                                       frame::Data::Progress::DailyMissionsProgressData* progressData)
    : _settings(settings), _progress(progressData) {
    if (!settings) {
        throw std::invalid_argument("settings");
    }
    if (!progressData) {
        throw std::invalid_argument("progressData");
    }
}

// ---- Chapters and days -----------------------------------------------------------------------------

int DailyMissionsState::DayCount(const DailyMissionsChapterConfig& chapter) {
    // Entries of Days can be empty; they take no place in the cycle.
    return static_cast<int>(std::count_if(chapter.Days.begin(), chapter.Days.end(),
                                          [](const auto& day) { return day.has_value(); }));
}

const DailyMissionsDayConfig* DailyMissionsState::GetDay(const DailyMissionsChapterConfig& chapter,
                                                         std::int64_t cycleDay) {
    const int n = DayCount(chapter);
    if (n == 0) {
        return nullptr;
    }
    // The remainder keeps the sign of cycleDay in C++, so n is added before wrapping again. With 3
    // days, 7 gives 1, and -1 gives -1 + 3 = 2, the last day.
    std::int64_t k = ((cycleDay % n) + n) % n;
    for (const auto& day : chapter.Days) {
        // The short circuit matters: k goes down only on days that have a value, so empty entries
        // are passed over without being counted.
        if (day && k-- == 0) {
            return &*day;
        }
    }
    return nullptr;
}

// Counts only non-empty days, so the result is on the same scale as the k used by GetDay. Gives -1
// when no day has that weekday.
int DailyMissionsState::GetLegacyDayIndex(const DailyMissionsChapterConfig& chapter, int weekday) {
    int index = 0;
    for (const auto& day : chapter.Days) {
        if (!day) {
            continue;
        }
        if (static_cast<int>(day->DayOfWeek) == weekday) {
            return index;
        }
        ++index;
    }
    return -1;
}

std::vector<const DailyMissionsState::Config*>
DailyMissionsState::RerollPool(const DailyMissionsDayConfig& day) {
    std::vector<const Config*> pool;
    for (const auto& config : day.Missions) {
        pool.push_back(&config);
    }
    if (day.IncludeInitialMissionsInRerollPool) {
        for (const auto& config : day.InitialMissions) {
            // Compares whole configs, so two that share a MissionId but differ elsewhere both
            // enter the pool. Callers do their own filtering by id and type.
            const bool present =
                std::any_of(pool.begin(), pool.end(), [&](const Config* entry) { return *entry == config; });
            if (!present) {
                pool.push_back(&config);
            }
        }
    }
    return pool;
}

// Null when the stored ChapterId matches no chapter, as with an empty record or a removed chapter,
// until Refresh picks the first one.
const DailyMissionsChapterConfig* DailyMissionsState::CurrentChapter() const {
    for (const auto& chapter : _settings->Chapters) {
        if (chapter && chapter->ChapterId == _progress->ChapterId) {
            return &*chapter;
        }
    }
    return nullptr;
}

const DailyMissionsChapterConfig* DailyMissionsState::FirstChapter() const {
    for (const auto& chapter : _settings->Chapters) {
        if (chapter) {
            return &*chapter;
        }
    }
    return nullptr;
}

// The position in Chapters with empty entries counted, so it can be used directly as an index into
// that list. -1 without a current chapter.
int DailyMissionsState::ChapterIndex() const {
    const auto* current = CurrentChapter();
    for (std::size_t i = 0; current && i < _settings->Chapters.size(); ++i) {
        if (_settings->Chapters[i] && &*_settings->Chapters[i] == current) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const DailyMissionsDayConfig* DailyMissionsState::GetDayForDate(Date missionDate) const {
    const auto* chapter = CurrentChapter();
    if (!chapter) {
        return nullptr;
    }
    // Day 0 is used when the stored cycle belongs to another chapter or its start date cannot be
    // parsed, and a date before the start is also held at 0. With a start 4 days back and 3 days
    // in the chapter, cycleDay is 4 and GetDay returns the second day.
    std::int64_t cycleDay = 0;
    if (_progress->DayCycleChapterId == chapter->ChapterId) {
        if (const auto start = DailyMissionsCalendar::ParseDate(_progress->DayCycleStartDate)) {
            cycleDay = std::max<std::int64_t>(0, missionDate - *start);
        }
    }
    return GetDay(*chapter, cycleDay);
}

// Follows the date of the set on hand and not the clock, so rerolls and replacements keep drawing
// from that set's day until Refresh moves the date. Null when the stored date cannot be parsed.
const DailyMissionsDayConfig* DailyMissionsState::DayOfStoredDate() const {
    const auto date = DailyMissionsCalendar::ParseDate(_progress->MissionDate);
    return date ? GetDayForDate(*date) : nullptr;
}

void DailyMissionsState::StartDayCycle(const DailyMissionsChapterConfig& chapter, Date start) {
    _progress->DayCycleChapterId = chapter.ChapterId;
    _progress->DayCycleStartDate = DailyMissionsCalendar::FormatDate(start);
}

// Leaves a readable cycle of the current chapter alone, so its start date does not move from day
// to day. Returns whether it wrote a new one.
bool DailyMissionsState::EnsureDayCycle(Date missionDate) {
    const auto* chapter = CurrentChapter();
    if (!chapter) {
        return false;
    }
    if (_progress->DayCycleChapterId == chapter->ChapterId &&
        DailyMissionsCalendar::ParseDate(_progress->DayCycleStartDate)) {
        return false;
    }
    Date start = missionDate;
    // A save from before day cycles chose the day by weekday: keep that day current.
    if (_progress->DayCycleChapterId.empty() && _progress->IssuedChapterId == chapter->ChapterId) {
        if (const auto issued = DailyMissionsCalendar::ParseDate(_progress->MissionDate)) {
            const int legacy = GetLegacyDayIndex(*chapter, DailyMissionsCalendar::Weekday(*issued));
            // Puts the start back by the legacy index, so the issued date lands on the same day
            // again: with index 2 the cycle starts two days before, and GetDayForDate for the
            // issued date gets cycleDay 2. A weekday that isn't found (-1) counts as 0.
            start = *issued - std::max(0, legacy);
        }
    }
    StartDayCycle(*chapter, start);
    return true;
}

// ---- The day's set ---------------------------------------------------------------------------------

bool DailyMissionsState::Refresh(LocalTime now) {
    bool changed = false;
    const auto* chapter = CurrentChapter();
    if (!chapter) {
        chapter = FirstChapter();
        if (!chapter) {
            return false;
        }
        if (!_progress->ChapterId.empty()) {
            _progress->ChapterMissionsCompleted = 0; // the stored chapter no longer exists
        }
        _progress->ChapterId = chapter->ChapterId;
        changed = true;
    }
    const Date missionDate = DailyMissionsCalendar::GetMissionDate(*_settings, now);
    // Must run before GetDayForDate below, which reads the cycle start written here.
    changed |= EnsureDayCycle(missionDate);
    const std::string dateText = DailyMissionsCalendar::FormatDate(missionDate);
    const bool dateChanged = _progress->MissionDate != dateText;

    // A set is issued once per mission date and chapter, even an empty one (a day whose configs are
    // all unusable): issuing it again would save and upload the record at every refresh.
    if (!dateChanged && _progress->IssuedChapterId == chapter->ChapterId &&
        !_progress->SetInstanceId.empty()) {
        auto& missions = _progress->Missions;
        std::unordered_set<std::string> seen;
        // Repairs ids, since claims and rerolls find a mission by its id and would reach only the
        // first of two equal ones. Going from the back, the last duplicate keeps its id and the
        // earlier ones get new ones.
        for (std::size_t i = missions.size(); i-- > 0;) {
            auto& mission = missions[i];
            if (mission.InstanceId.empty() || !seen.insert(mission.InstanceId).second) {
                // A mission is created from a default config just to take its InstanceId; the rest
                // of it is dropped and the repaired mission keeps its progress.
                mission.InstanceId = DailyMissionInstanceData::Create(frame::DailyMissionConfig{}).InstanceId;
                seen.insert(mission.InstanceId);
                changed = true;
            }
        }
        return changed;
    }

    std::vector<DailyMissionInstanceData> set;
    if (const auto* day = GetDayForDate(missionDate)) {
        const auto slots = static_cast<std::size_t>(ActiveSlots(*day));
        for (const auto& config : day->InitialMissions) {
            if (set.size() >= slots) {
                break;
            }
            // Checked against the missions already put in the set, so the first usable config of a
            // type or id wins, and an unusable one does not block a later config.
            const bool taken = std::any_of(set.begin(), set.end(), [&](const auto& mission) {
                return mission.MissionType == config.MissionType || mission.MissionId == config.MissionId;
            });
            if (config.IsUsable() && !taken) {
                set.push_back(DailyMissionInstanceData::Create(config));
            }
        }
    }
    // The old set goes as a whole, including completed missions whose reward was not claimed. The
    // chapter's mission count is untouched.
    _progress->Missions = std::move(set);
    _progress->MissionDate = dateText;
    _progress->IssuedChapterId = chapter->ChapterId;
    _progress->SetInstanceId = DailyMissionInstanceData::Create(frame::DailyMissionConfig{}).InstanceId;
    // Tied to the date alone: a set issued again on the same date, for example for another
    // chapter, does not bring back used free rerolls.
    if (dateChanged) {
        _progress->FreeRerollsUsed = 0;
    }
    return true;
}

// Applies the amount to each unfinished mission of the type. Returns whether one was touched, so
// the caller knows if the record needs saving.
bool DailyMissionsState::AddProgress(DailyMissionType type, int amount,
                                     std::optional<types::CharacterRarity> rarity) {
    if (amount <= 0) {
        return false;
    }
    bool changed = false;
    for (auto& mission : _progress->Missions) {
        if (mission.MissionType != type || IsFinished(mission)) {
            continue;
        }
        // Without a rarity, a mission of this type never advances, since there is nothing to
        // compare.
        if (type == DailyMissionType::CompleteLevelsWithRarity && (!rarity || *rarity != mission.Rarity)) {
            continue;
        }
        // Added in 64 bits so a large amount cannot overflow, then capped at the target: progress
        // 4 plus 3 with target 5 is stored as 5 and completes the mission.
        const std::int64_t progress = std::int64_t{mission.Progress} + amount;
        mission.Progress = static_cast<int>(std::min<std::int64_t>(mission.Target, progress));
        mission.Completed = mission.Progress >= mission.Target;
        changed = true;
    }
    return changed;
}

// ---- Claims ----------------------------------------------------------------------------------------

bool DailyMissionsState::CanClaimReward(std::string_view instanceId) const {
    if (instanceId.empty() || !CurrentChapter()) {
        return false;
    }
    const auto* mission = FindMission(_progress->Missions, instanceId);
    // The Completed flag alone is not enough: the stored progress must bear it out against a
    // positive target. A negative reward blocks the claim, while a reward of 0 can be claimed and
    // still counts toward the chapter.
    return mission && mission->Completed && !mission->Rewarded && mission->Target > 0 &&
           mission->Progress >= mission->Target && mission->RewardSoft >= 0;
}

// Marks the mission and reports the coins, which the caller has to pay. Since Rewarded is set
// here, a second call for the same id returns false with 0 coins.
bool DailyMissionsState::TryClaimReward(std::string_view instanceId, int& coins) {
    coins = 0;
    if (!CanClaimReward(instanceId)) {
        return false;
    }
    auto* mission = FindMission(_progress->Missions, instanceId);
    mission->Rewarded = true;
    // A negative stored count is treated as 0, so -3 becomes 1, and the count stops at INT_MAX
    // instead of wrapping.
    _progress->ChapterMissionsCompleted = static_cast<int>(
        std::min<std::int64_t>(INT_MAX, std::int64_t{std::max(0, _progress->ChapterMissionsCompleted)} + 1));
    coins = mission->RewardSoft;
    return true;
}

bool DailyMissionsState::TryClaimAllRewards(int& coins) {
    coins = 0;
    std::int64_t total = 0;
    bool any = false;
    // By index: a claim never adds or removes missions, but the ids are read anew each time.
    for (std::size_t i = 0; i < _progress->Missions.size(); ++i) {
        const std::string id = _progress->Missions[i].InstanceId;
        int one = 0;
        // Missions that cannot be claimed are skipped without stopping the rest. The result can be
        // true with 0 coins, when the claimed rewards were all 0.
        if (TryClaimReward(id, one)) {
            any = true;
            total = std::min<std::int64_t>(INT_MAX, total + one);
        }
    }
    coins = static_cast<int>(total);
    return any;
}

bool DailyMissionsState::HasClaimableRewards() const {
    return std::any_of(_progress->Missions.begin(), _progress->Missions.end(),
                       [this](const auto& mission) { return CanClaimReward(mission.InstanceId); });
}

bool DailyMissionsState::IsSetClaimed() const {
    const auto& missions = _progress->Missions;
    // all_of is true for an empty list, so the emptiness check keeps a day without missions from
    // passing as claimed and being offered a replacement.
    return !missions.empty() && std::all_of(missions.begin(), missions.end(), [](const auto& mission) {
        return mission.Completed && mission.Rewarded && mission.Target > 0 &&
               mission.Progress >= mission.Target;
    });
}

// ---- Chapter rewards -------------------------------------------------------------------------------

bool DailyMissionsState::IsCurrentChapterFinished() const {
    const auto* chapter = CurrentChapter();
    // A repeatable chapter is never finished, even though its id is put in ClaimedChapterIds at
    // its first claim.
    if (!chapter || chapter->Repeatable) {
        return false;
    }
    const auto& claimed = _progress->ClaimedChapterIds;
    return std::find(claimed.begin(), claimed.end(), chapter->ChapterId) != claimed.end();
}

bool DailyMissionsState::CanClaimChapterReward() const {
    const auto* chapter = CurrentChapter();
    // A required count of 0 must be ruled out: a repeatable chapter would subtract nothing at each
    // claim and stay claimable forever.
    return chapter && chapter->MissionsRequired > 0 && !IsCurrentChapterFinished() &&
           _progress->ChapterMissionsCompleted >= chapter->MissionsRequired;
}

bool DailyMissionsState::TryClaimChapterReward(std::optional<Date> missionDate) {
    if (!CanClaimChapterReward()) {
        return false;
    }
    const auto* chapter = CurrentChapter();
    auto& claimed = _progress->ClaimedChapterIds;
    // A repeatable chapter comes through here once per cycle, so its id is added only the first
    // time.
    if (std::find(claimed.begin(), claimed.end(), chapter->ChapterId) == claimed.end()) {
        claimed.push_back(chapter->ChapterId);
    }
    if (chapter->Repeatable) {
        // Takes off one cycle's worth, so several rewards can be ready at once: 12 completed with
        // 5 required leaves 7, then 2, giving two claims in a row.
        _progress->ChapterMissionsCompleted -= chapter->MissionsRequired;
        _progress->ChapterRewardCycle += 1;
        return true;
    }
    const DailyMissionsChapterConfig* next = nullptr;
    // Cannot be -1 here, because CanClaimChapterReward has already found a current chapter. The
    // search for the next one passes over empty entries.
    const int index = ChapterIndex();
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < _settings->Chapters.size(); ++i) {
        if (_settings->Chapters[i]) {
            next = &*_settings->Chapters[i];
            break;
        }
    }
    if (!next) {
        return true; // the last chapter stays current, finished
    }
    const int required = chapter->MissionsRequired;
    _progress->ChapterId = next->ChapterId;
    // The new chapter's cycle starts at the given date, or else at the date of the set on hand. If
    // neither is available, EnsureDayCycle starts it at the next Refresh.
    if (missionDate) {
        StartDayCycle(*next, *missionDate);
    } else if (const auto stored = DailyMissionsCalendar::ParseDate(_progress->MissionDate)) {
        StartDayCycle(*next, *stored);
    }
    // Marks the present set as belonging to the new chapter, so Refresh keeps it for the rest of
    // its mission date instead of issuing another. Rerolls of that set already draw from the new
    // chapter.
    _progress->IssuedChapterId = next->ChapterId;
    _progress->ChapterMissionsCompleted -= required; // the surplus carries over
    _progress->ChapterRewardCycle = 0;
    return true;
}

// ---- Rerolls and completion ------------------------------------------------------------------------

std::vector<const DailyMissionsState::Config*>
DailyMissionsState::GetRerollCandidates(std::string_view instanceId, bool includeFinished) const {
    std::vector<const Config*> candidates;
    if (instanceId.empty()) {
        return candidates;
    }
    const auto* mission = FindMission(_progress->Missions, instanceId);
    // Finished missions give no candidates unless the caller asks for them, which keeps a
    // completed but unclaimed mission from being rerolled away.
    if (!mission || (!includeFinished && IsFinished(*mission))) {
        return candidates;
    }
    const auto* day = DayOfStoredDate();
    if (!day) {
        return candidates;
    }
    // Collected from the whole set, including the mission to be replaced, so a reroll cannot bring
    // back its own type or id.
    std::unordered_set<int> types;
    std::unordered_set<std::string> ids;
    for (const auto& entry : _progress->Missions) {
        types.insert(static_cast<int>(entry.MissionType));
        ids.insert(entry.MissionId);
    }
    for (const Config* config : RerollPool(*day)) {
        // Only ids are added while collecting, not types, so two candidates may share a type. That
        // does no harm, as one of them at most is taken.
        if (config->IsUsable() && !types.count(static_cast<int>(config->MissionType)) &&
            !ids.count(config->MissionId)) {
            ids.insert(config->MissionId); // each id once
            candidates.push_back(config);
        }
    }
    return candidates;
}

bool DailyMissionsState::HasFreeReroll() const {
    return _progress->FreeRerollsUsed < _settings->FreeRerollsPerDay;
}

// With useFreeReroll false the free counter is neither checked nor raised.
bool DailyMissionsState::TryReroll(std::string_view instanceId, bool useFreeReroll, const Chooser& chooser) {
    if (useFreeReroll && !HasFreeReroll()) {
        return false;
    }
    const auto candidates = GetRerollCandidates(instanceId);
    if (candidates.empty()) {
        return false;
    }
    // The list is not empty here, as Choose requires, and that also means the mission was found,
    // so the FindMission result below can be written through. The new instance takes the old one's
    // place in the list, and the old progress is lost.
    const Config& chosen =
        *candidates[static_cast<std::size_t>(Choose(chooser, static_cast<int>(candidates.size())))];
    *FindMission(_progress->Missions, instanceId) = DailyMissionInstanceData::Create(chosen);
    if (useFreeReroll) {
        // Raised only after the replacement, so a reroll without candidates uses up nothing.
        _progress->FreeRerollsUsed += 1;
    }
    return true;
}

bool DailyMissionsState::CanCompleteWithAd(std::string_view instanceId) const {
    if (instanceId.empty()) {
        return false;
    }
    const auto* mission = FindMission(_progress->Missions, instanceId);
    return mission && !IsFinished(*mission) && mission->Target > 0;
}

bool DailyMissionsState::TryCompleteWithAd(std::string_view instanceId) {
    if (!CanCompleteWithAd(instanceId)) {
        return false;
    }
    auto* mission = FindMission(_progress->Missions, instanceId);
    mission->Completed = true;
    // Progress is filled up too, because CanClaimReward and IsSetClaimed compare it with the
    // target and would reject the Completed flag alone.
    mission->Progress = mission->Target;
    return true;
}

// ---- Replacing a claimed set -----------------------------------------------------------------------

std::optional<std::vector<const DailyMissionsState::Config*>>
DailyMissionsState::BuildCompletedSetReplacement(const Chooser& chooser) const {
    // Only builds the choice and changes nothing in the record, so CanRefreshCompletedSet can use
    // it as a test.
    if (!IsSetClaimed()) {
        return std::nullopt;
    }
    const auto* day = DayOfStoredDate();
    if (!day || ActiveSlots(*day) <= 0) {
        return std::nullopt;
    }
    std::vector<const Config*> pool;
    for (const Config* config : RerollPool(*day)) {
        if (config->IsUsable()) {
            pool.push_back(config);
        }
    }
    // A Fisher-Yates shuffle from the end: with 4 entries the chooser is asked for 4, 3 and 2. The
    // order of the pool decides which valid set the search below finds first.
    for (int i = static_cast<int>(pool.size()); i >= 2; --i) {
        std::swap(pool[static_cast<std::size_t>(Choose(chooser, i))], pool[static_cast<std::size_t>(i - 1)]);
    }
    const auto slots = static_cast<std::size_t>(ActiveSlots(*day));
    const auto& old = _progress->Missions;
    std::vector<const Config*> chosen;
    // Depth first: position p takes the first pool entry that fits, undoing when a later one cannot.
    std::function<bool(std::size_t)> fill = [&](std::size_t p) {
        if (p == slots) {
            return true;
        }
        for (const Config* config : pool) {
            // Compares with the old mission at the same position only, so old missions may return
            // in another place. Positions beyond the old set have no such limit.
            if (p < old.size() &&
                (old[p].MissionId == config->MissionId || old[p].MissionType == config->MissionType)) {
                continue;
            }
            const bool clash = std::any_of(chosen.begin(), chosen.end(), [&](const Config* c) {
                return c->MissionId == config->MissionId || c->MissionType == config->MissionType;
            });
            if (clash) {
                continue;
            }
            chosen.push_back(config);
            if (fill(p + 1)) {
                return true;
            }
            // Frees this place for the next pool entry. With old types A, B and a pool of C, B
            // (all ids different), C first leaves nothing for the second place, so it is taken out
            // and the result is B, C.
            chosen.pop_back();
        }
        return false;
    };
    if (!fill(0)) {
        return std::nullopt;
    }
    return chosen;
}

bool DailyMissionsState::CanRefreshCompletedSet() const {
    // The fixed chooser is enough: the search tries every combination, so the order of the pool
    // affects which set is found but not whether one exists.
    return BuildCompletedSetReplacement([](int) { return 0; }).has_value();
}

bool DailyMissionsState::TryRefreshCompletedSet(const Chooser& chooser) {
    const auto replacement = BuildCompletedSetReplacement(chooser);
    if (!replacement) {
        return false;
    }
    // Built in full before Missions is overwritten. The chosen configs belong to the settings, so
    // they stay valid when the old set goes.
    std::vector<DailyMissionInstanceData> set;
    for (const Config* config : *replacement) {
        set.push_back(DailyMissionInstanceData::Create(*config));
    }
    _progress->Missions = std::move(set);
    if (const auto* chapter = CurrentChapter()) {
        _progress->IssuedChapterId = chapter->ChapterId;
    }
    // A new id marks this as another set. The mission date and the used free rerolls stay as they
    // are, so a replacement gives no extra free rerolls.
    _progress->SetInstanceId = DailyMissionInstanceData::Create(frame::DailyMissionConfig{}).InstanceId;
    return true;
}

} // namespace stopgo::features
