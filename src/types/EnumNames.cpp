// The enumerators' names, for log lines, analytics texts and the debug options.
#include "types/AdType.h"
#include "types/CharacterPricing.h"
#include "types/CharacterRarity.h"
#include "types/CharacterType.h"
#include "types/ControlPointTypeEnum.h"
#include "types/Difficulty.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"
#include "types/GameStateType.h"
#include "types/LevelType.h"
#include "types/ObstacleType.h"
#include "types/RainbowPathState.h"

#include <array>
#include <cstddef>

namespace stopgo::types {

namespace {
// The text for a value that no enumerator has. AdType, EPopupType and EScreenType also have a real
// Unknown enumerator, so for them this text does not tell the two cases apart.
constexpr std::string_view kOutOfRange = "Unknown";

// For enumerations numbered 0, 1, 2, ... without gaps.
template <class E, std::size_t N>
std::string_view Dense(E value, const std::array<std::string_view, N>& names) {
    // An enumeration based on int can hold any int, so the index is checked on both sides. The
    // test for negatives comes first, since -1 cast to size_t would become a huge number.
    const auto index = static_cast<int>(value);
    // With three names, 2 gives the last one and 3 gives kOutOfRange. The names are string
    // literals, so the returned view stays valid for the whole run.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                             : kOutOfRange;
}
} // namespace

// A name's position is its enumerator's value: PreFail is 3 and stands fourth. Renumbering the
// enumeration needs the same change here. The stated size turns a surplus name into a compile
// error, but a missing one compiles and leaves an empty text in the last slot.
std::string_view NameOf(GameStateType value) {
    static constexpr std::array<std::string_view, 10> kNames{"Undefined", "Start", "Launch", "PreFail",
                                                             "Revive",    "Fail",  "Finish", "Attraction",
                                                             "Complete",  "Map"};
    return Dense(value, kNames);
}

std::string_view NameOf(LevelType value) {
    static constexpr std::array<std::string_view, 3> kNames{"Normal", "Bonus", "Challenge"};
    return Dense(value, kNames);
}

std::string_view NameOf(ControlPointTypeEnum value) {
    static constexpr std::array<std::string_view, 5> kNames{"Default", "Start", "Finish", "Attraction",
                                                            "WorldMapLevel"};
    return Dense(value, kNames);
}

std::string_view NameOf(Difficulty value) {
    // Spelled like the enumerators, lower-case first letter included, unlike the capitalised names
    // of the other tables.
    static constexpr std::array<std::string_view, 3> kNames{"normal", "hard", "veryHard"};
    return Dense(value, kNames);
}

std::string_view NameOf(ObstacleType value) {
    // The names count from 1 but the positions from 0, so value 0 gives "Type1" and value 10 gives
    // "Type11".
    static constexpr std::array<std::string_view, 11> kNames{
        "Type1", "Type2", "Type3", "Type4", "Type5", "Type6", "Type7", "Type8", "Type9", "Type10", "Type11"};
    return Dense(value, kNames);
}

std::string_view NameOf(CharacterRarity value) {
    static constexpr std::array<std::string_view, 4> kNames{"Common", "Rare", "Epic", "Legendary"};
    return Dense(value, kNames);
}

std::string_view NameOf(CharacterPricing value) {
    static constexpr std::array<std::string_view, 2> kNames{"Coins", "RewardedVideo"};
    return Dense(value, kNames);
}

std::string_view NameOf(CharacterType value) {
    // Only 0 has a name; 1 already falls outside the table and gives kOutOfRange.
    static constexpr std::array<std::string_view, 1> kNames{"Cube"};
    return Dense(value, kNames);
}

std::string_view NameOf(RainbowPathState value) {
    static constexpr std::array<std::string_view, 4> kNames{"NotStarted", "InProgress", "Failed",
                                                            "Completed"};
    return Dense(value, kNames);
}

std::string_view NameOf(AdType value) {
    // Position 0 holds the enumerator Unknown, so 0 and an out-of-range 4 read the same.
    static constexpr std::array<std::string_view, 4> kNames{"Unknown", "Rewarded", "Interstitial", "Banner"};
    return Dense(value, kNames);
}

std::string_view NameOf(EScreenType value) {
    // A switch instead of Dense, because the numbers have gaps: DailyMissionsScreen is 19 but only
    // the fifteenth name, so a table by position would miss it. There is no default case, which
    // lets a compiler that checks switches over enumerations warn when a new screen has no name
    // here.
    switch (value) {
    case EScreenType::Unknown:
        return "Unknown";
    case EScreenType::LobbyScreen:
        return "LobbyScreen";
    case EScreenType::LevelFailedScreen:
        return "LevelFailedScreen";
    case EScreenType::InGameScreen:
        return "InGameScreen";
    case EScreenType::GDPRScreen:
        return "GDPRScreen";
    case EScreenType::SkinShopScreen:
        return "SkinShopScreen";
    case EScreenType::LevelCompleteScreen:
        return "LevelCompleteScreen";
    case EScreenType::MapScreen:
        return "MapScreen";
    case EScreenType::SpecialLevelsScreen:
        return "SpecialLevelsScreen";
    case EScreenType::ChallengeCompleteScreen:
        return "ChallengeCompleteScreen";
    case EScreenType::ChallengeFailScreen:
        return "ChallengeFailScreen";
    case EScreenType::RainbowPathScreen:
        return "RainbowPathScreen";
    case EScreenType::DailyRewardsScreen:
        return "DailyRewardsScreen";
    case EScreenType::RainbowWheelScreen:
        return "RainbowWheelScreen";
    case EScreenType::DailyMissionsScreen:
        return "DailyMissionsScreen";
    }
    // Reached by values that match no case, such as 2 or 17. Without it the function would end
    // without returning a value, which is undefined behaviour.
    return kOutOfRange;
}

std::string_view NameOf(EPopupType value) {
    // Ten names for the values 0 to 9, so 5 gives "BonusLevelPopup". The spelling follows the
    // enumerators: the four RainbowPath names end in "PopUp", the later ones in "Popup".
    static constexpr std::array<std::string_view, 10> kNames{"Unknown",
                                                             "RainbowPathInvitationPopUp",
                                                             "RainbowPathFindingPlayersPopUp",
                                                             "RainbowPathRewardPopUp",
                                                             "RainbowPathRetryCooldownPopUp",
                                                             "BonusLevelPopup",
                                                             "ChallengeLevelPopup",
                                                             "RateUsPopup",
                                                             "SettingsPopup",
                                                             "SkinRewardPopup"};
    return Dense(value, kNames);
}

} // namespace stopgo::types
