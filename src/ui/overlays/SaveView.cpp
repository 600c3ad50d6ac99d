/*
 * Fills and drives one save card. Init turns a player record into the level, the level difference
 * with its arrow, and the last-played text, using the two static formatters, which need no card.
 * Selection lives in the active state of the frame object, and clicks are passed on to listeners,
 * so the card never selects itself.
 */
#include "ui/overlays/SaveView.h"

#include "frame/records/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <cstdlib>

namespace stopgo::ui {

using namespace platform;

namespace {

// Days since 1970-01-01 of a calendar date (proleptic Gregorian), for whole-day differences that
// daylight-saving shifts cannot disturb.
std::int64_t DayNumber(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01 the year becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years as well: -1 gives era -1 where plain division would give 0,
    // so yoe stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t DayNumber(const std::tm& local) {
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Does nothing when the handle is empty, so a card built without some of its texts still works.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.Get()) {
        t->SetText(value);
    }
}

} // namespace

SaveView::SaveView(const Parts& parts)
    : _selection(parts.selection), _lastPlayedTimeText(parts.lastPlayedTimeText), _levelText(parts.levelText),
      _levelDeltaText(parts.levelDeltaText), _levelDeltaUp(parts.levelDeltaUp),
      _levelDeltaDown(parts.levelDeltaDown) {}

std::string SaveView::LevelDeltaText(int levelDelta) {
    // Widened first, because the magnitude of the lowest int does not fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(levelDelta));
    return (levelDelta < 0 ? "-" : "+") + std::to_string(magnitude) + " LVL";
}

std::string SaveView::LastPlayedText(std::int64_t lastSavedTimeMs, const std::tm& localNow) {
    if (lastSavedTimeMs <= 0) {
        return "N/A";
    }
    // Compares dates, not elapsed hours: a save at 23:50 reads "YESTERDAY" at 00:10, twenty
    // minutes later.
    const std::int64_t days = DayNumber(localNow) - DayNumber(Clock::ToLocal(lastSavedTimeMs / 1000));
    // The save is dated after today, for instance because the device clock was set back.
    if (days < 0) {
        return "N/A";
    }
    if (days == 0) {
        return "TODAY";
    }
    if (days == 1) {
        return "YESTERDAY";
    }
    return std::to_string(days) + " DAYS AGO";
}

void SaveView::Init(const frame::Data::Progress::PlayerData& playerData, int levelDelta) {
    // The stored level counts from zero, so 0 is shown as 1.
    SetText(_levelText, std::to_string(static_cast<long long>(playerData.CurrentLevel) + 1));
    SetText(_levelDeltaText, LevelDeltaText(levelDelta));
    if (auto* up = _levelDeltaUp.Get()) {
        // An equal level counts as up, matching the "+" of "+0 LVL".
        up->SetActive(levelDelta >= 0);
    }
    if (auto* down = _levelDeltaDown.Get()) {
        down->SetActive(levelDelta < 0);
    }
    SetText(_lastPlayedTimeText, LastPlayedText(playerData.Metadata.LastSavedTimeMs, Clock::LocalNow()));
}

void SaveView::SetSelected(bool selected) {
    if (auto* selection = _selection.Get()) {
        selection->SetActive(selected);
    }
}

bool SaveView::IsSelected() const {
    const auto* selection = _selection.Get();
    return selection && selection->ActiveSelf();
}

void SaveView::OnPointerClick(PointerEventData&) {
    _onClick.Invoke();
}

} // namespace stopgo::ui
