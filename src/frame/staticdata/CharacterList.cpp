/*
 * Answers queries on the skin catalogue with linear scans over its optional entries, passing over
 * the empty ones.
 */
#include "frame/staticdata/CharacterList.h"

namespace stopgo::frame {

std::vector<const types::CharacterData*> CharacterList::AvailableCharacters() const {
    std::vector<const types::CharacterData*> available;
    available.reserve(Characters.size());
    for (const auto& entry : Characters) {
        if (entry) {
            // Points into Characters itself, so growing or reassigning that vector can leave the
            // result dangling.
            available.push_back(&*entry);
        }
    }
    return available;
}

bool CharacterList::Contains(std::string_view id) const {
    for (const auto& entry : Characters) {
        if (entry && entry->Id == id) {
            return true;
        }
    }
    return false;
}

} // namespace stopgo::frame
