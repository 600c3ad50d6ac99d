#pragma once

#include "types/CharacterPricing.h"
#include "types/CharacterRarity.h"
#include "types/CharacterType.h"
#include "types/Color.h"

#include <string>

namespace stopgo::types {

// One skin of the catalogue asset. Read-only data: nothing in the game writes to a loaded skin.
struct CharacterData {
    std::string Id;             // unique; the key of every lookup and of the saved lists
    bool GenerateNewId = false; // an authoring aid; the game never reads it
    std::string ModelTemplate;  // template id of the skin's model
    types::Color Color;
    types::Color GodModeColor;
    types::CharacterType CharacterType = types::CharacterType::Cube;
    std::string CharacterName;
    CharacterRarity Rarity = CharacterRarity::Common;
    CharacterPricing Pricing = CharacterPricing::Coins;
    int Cost = 1000; // coins to pay, or rewarded ads to watch
    float UIPreviewYOffset = 0.f;
    bool FitUIPreviewDepth = false;

    bool operator==(const CharacterData&) const = default;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("GenerateNewId", GenerateNewId);
        v("ModelTemplate", ModelTemplate);
        v("Color", Color);
        v("GodModeColor", GodModeColor);
        v("CharacterType", CharacterType);
        v("CharacterName", CharacterName);
        v("Rarity", Rarity);
        v("Pricing", Pricing);
        v("Cost", Cost);
        v("UIPreviewYOffset", UIPreviewYOffset);
        v("FitUIPreviewDepth", FitUIPreviewDepth);
    }
};

} // namespace stopgo::types
