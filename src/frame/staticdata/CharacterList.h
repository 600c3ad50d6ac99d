#pragma once

#include "types/CharacterData.h"
#include "types/Colors.h"

#include <optional>
#include <string_view>
#include <vector>

namespace stopgo::frame {

// The skin catalogue: the default skin every player owns, the colour sets it takes in turn (at
// least two with different DefaultColor) and the other skins in authoring order.
struct CharacterList {
    types::CharacterData DefaultCharacter;
    std::vector<types::Colors> DefaultColors;
    std::vector<std::optional<types::CharacterData>> Characters; // empty entries (null) are skipped

    // The non-empty entries of Characters, in order (pointers into this list).
    std::vector<const types::CharacterData*> AvailableCharacters() const;
    // Whether an entry of Characters has that id (the default skin is not among them).
    bool Contains(std::string_view id) const;

    bool operator==(const CharacterList&) const = default;

    template <class V> void Fields(V& v) {
        v("DefaultCharacter", DefaultCharacter);
        v("DefaultColors", DefaultColors);
        v("Characters", Characters);
    }
};

} // namespace stopgo::frame
