/*
 * Default for actors without parameters: the text is accepted unread.
 */
#include "gameplay/actors/InteractableObject.h"

namespace stopgo::gameplay {

bool InteractableObject::SetParams(std::string_view, std::string*) {
    return true;
}

} // namespace stopgo::gameplay
