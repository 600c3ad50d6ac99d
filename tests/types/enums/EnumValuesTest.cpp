/*
 * Pins the numbers behind a few screen ids and checks that NameOf gives an enumerator's own
 * spelling, or "Unknown" for the tested numbers that no enumerator has.
 */
#include "types/AdType.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"
#include "types/GameStateType.h"
#include "types/RainbowPathState.h"

#include <gtest/gtest.h>

using namespace stopgo::types;

// The values are stored in saved records and level files, so they must never move.
TEST(EnumValues, ScreenTypesKeepTheirGaps) {
    EXPECT_EQ(static_cast<int>(EScreenType::LevelFailedScreen), 3);
    EXPECT_EQ(static_cast<int>(EScreenType::RainbowWheelScreen), 14);
    EXPECT_EQ(static_cast<int>(EScreenType::DailyMissionsScreen), 19);
    EXPECT_EQ(NameOf(EScreenType::DailyMissionsScreen), "DailyMissionsScreen");
    // 2 lies just below LevelFailedScreen (3) and 15 just above RainbowWheelScreen (14). Both are
    // gaps in the numbering, so renumbering the screens to close one fails here.
    EXPECT_EQ(NameOf(static_cast<EScreenType>(2)), "Unknown");
    EXPECT_EQ(NameOf(static_cast<EScreenType>(15)), "Unknown");
}

TEST(EnumValues, NamesFollowTheEnumerators) {
    EXPECT_EQ(NameOf(GameStateType::PreFail), "PreFail");
    EXPECT_EQ(NameOf(GameStateType::Map), "Map");
    EXPECT_EQ(NameOf(RainbowPathState::InProgress), "InProgress");
    EXPECT_EQ(NameOf(EPopupType::SkinRewardPopup), "SkinRewardPopup");
    EXPECT_EQ(NameOf(AdType::Interstitial), "Interstitial");
    // A number outside the enumerators must still give a text, below the range as well as above
    // it.
    EXPECT_EQ(NameOf(static_cast<GameStateType>(-1)), "Unknown");
    EXPECT_EQ(NameOf(static_cast<AdType>(4)), "Unknown");
}
