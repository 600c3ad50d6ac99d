#pragma once

namespace stopgo::types {
struct CharacterData;
}

namespace stopgo::features {

// What one claim of the calendar gives; the daily-rewards screen pays it.
struct DailyRewardClaimResult {
    int Day = 0;
    int Coins = 0;                              // the day's, the chest's and any fallback coins
    const types::CharacterData* Skin = nullptr; // at most one, not unlocked yet
};

} // namespace stopgo::features
