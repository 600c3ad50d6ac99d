#pragma once

namespace stopgo::types {
struct CharacterData;
}

namespace stopgo::features {

// A granted chapter reward as the screen shows it: the skin (null for coins) and the coins paid.
struct DailyMissionsChapterClaimResult {
    const types::CharacterData* Skin = nullptr;
    int Coins = 0;
};

} // namespace stopgo::features
