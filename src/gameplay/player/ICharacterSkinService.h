#pragma once

#include "types/CharacterData.h"
#include "types/CharacterRarity.h"
#include "types/Colors.h"

#include <optional>
#include <string_view>

namespace stopgo::gameplay {

// The skin service as level gameplay reaches it (the character view, the level flow and the finish);
// the skin catalogue's service implements it one layer up.
class ICharacterSkinService {
public:
    virtual ~ICharacterSkinService() = default;

    // The colours the player's character shows now.
    virtual types::Colors CurrentColors() const = 0;
    // The selected skin; null before the service has initialised.
    virtual const types::CharacterData* CurrentCharacter() const = 0;
    virtual bool IsDefaultCharacter(std::string_view id) const = 0;
    // Sets the colours of the selected skin (the default skin draws a new set once a level is won).
    virtual void ChangeColorLogic() = 0;
    // Whether some locked skin (of that rarity) can be bought with the coins the player has.
    virtual bool
    CanUnlockSomethingForCoins(std::optional<types::CharacterRarity> rarity = std::nullopt) const = 0;
};

} // namespace stopgo::gameplay
