/*
 * Numbers the popups 0 to 9 without gaps, because NameOf uses the value as a position in its name
 * table; a new popup needs its name at the matching place there.
 */
#pragma once

#include <string_view>

namespace stopgo::types {

// Every popup UIService opens.
enum class EPopupType : int {
    Unknown = 0,
    RainbowPathInvitationPopUp = 1,
    RainbowPathFindingPlayersPopUp = 2,
    RainbowPathRewardPopUp = 3,
    RainbowPathRetryCooldownPopUp = 4,
    BonusLevelPopup = 5,
    ChallengeLevelPopup = 6,
    RateUsPopup = 7,
    SettingsPopup = 8,
    SkinRewardPopup = 9,
};

std::string_view NameOf(EPopupType value);

} // namespace stopgo::types
