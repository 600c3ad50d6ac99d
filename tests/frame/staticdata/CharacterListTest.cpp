/*
 * Reads a small catalogue from JSON and checks which skins it lists: null entries are dropped, ids
 * match by exact case, and the default skin is kept apart from the entries.
 */
#include "frame/staticdata/CharacterList.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

using namespace stopgo;
using frame::CharacterList;

TEST(CharacterList, EmptyEntriesAreSkippedAndTheDefaultSkinIsNotAnEntry) {
    const auto list = platform::JsonRecord::Read(
        R"({"DefaultCharacter":{"Id":"default"},"Characters":[{"Id":"ruby"},null,{"Id":"lime","Cost":3}]})",
        CharacterList{}, "catalogue");
    // The result holds pointers to the skins inside list, so list has to outlive it.
    const auto available = list.AvailableCharacters();
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0]->Id, "ruby");
    EXPECT_EQ(available[0]->Cost, 1000) << "the code default";
    EXPECT_EQ(available[1]->Cost, 3);
    EXPECT_TRUE(list.Contains("lime"));
    EXPECT_FALSE(list.Contains("Lime"));
    EXPECT_FALSE(list.Contains("default"));
}
