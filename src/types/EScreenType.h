#pragma once

#include <string_view>

namespace stopgo::types {

// Every screen UIService shows. The gaps are part of the type: there is no 2 and nothing from 15 to 18.
enum class EScreenType : int {
    Unknown = 0,
    LobbyScreen = 1,
    LevelFailedScreen = 3,
    InGameScreen = 4,
    GDPRScreen = 5,
    SkinShopScreen = 6,
    LevelCompleteScreen = 7,
    MapScreen = 8,
    SpecialLevelsScreen = 9,
    ChallengeCompleteScreen = 10,
    ChallengeFailScreen = 11,
    RainbowPathScreen = 12,
    DailyRewardsScreen = 13,
    RainbowWheelScreen = 14,
    DailyMissionsScreen = 19,
};

std::string_view NameOf(EScreenType value);

} // namespace stopgo::types
