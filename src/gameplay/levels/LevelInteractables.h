#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

class InteractableObject;

// Class-level registry of the running level's actors, which a restart puts back at their start.
class LevelInteractables {
public:
    static const std::vector<platform::Ref<InteractableObject>>& All();
    static void Add(InteractableObject& actor); // unless already present
    static void Remove(InteractableObject& actor);
    // Restart() on every registered actor in list order.
    static void Restart();
    static void Clear();
};

} // namespace stopgo::gameplay
