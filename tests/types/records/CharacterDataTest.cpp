/*
 * Checks the default cost of a character record and that reading JSON over a template record
 * changes just the keys the text holds.
 */
#include "types/CharacterData.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

using namespace stopgo;
using platform::JsonRecord;

TEST(CharacterData, CostsAThousandUnlessTheAssetSaysOtherwise) {
    EXPECT_EQ(types::CharacterData{}.Cost, 1000);
    // The text has no "Cost" key, so the 1000 of the template passed as second argument must
    // survive. The enums are read from their numbers: 2 gives Epic, 1 gives RewardedVideo.
    const auto skin =
        JsonRecord::Read(R"({"Id":"turtle","Rarity":2,"Pricing":1,"Color":{"r":1,"g":0.5,"b":0,"a":1}})",
                         types::CharacterData{}, "skin");
    EXPECT_EQ(skin.Id, "turtle");
    EXPECT_EQ(skin.Rarity, types::CharacterRarity::Epic);
    EXPECT_EQ(skin.Pricing, types::CharacterPricing::RewardedVideo);
    EXPECT_EQ(skin.Color, (types::Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(skin.Cost, 1000);
}
