#pragma once

#include "gameplay/actors/InteractableObject.h"

namespace stopgo::gameplay {

// A figure that only stands in the level; no parameters, no reaction.
class StaticActor final : public InteractableObject {
public:
    void Interract() override {}
};

} // namespace stopgo::gameplay
