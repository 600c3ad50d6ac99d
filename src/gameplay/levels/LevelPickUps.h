#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

class PickupObject;

// Class-level registry of the running level's pick-ups and of those collected since the last restart
// (each at most once), which a restart resets. Weak references: destroyed pick-ups are skipped.
class LevelPickUps {
public:
    static const std::vector<platform::Ref<PickupObject>>& All();
    static const std::vector<platform::Ref<PickupObject>>& Hidden();
    // At least one pick-up is registered.
    static bool HasPickUps();
    static void Add(PickupObject& pickUp); // unless already present
    static void Remove(PickupObject& pickUp);
    static void MarkHiddenObjects(PickupObject& pickUp); // unless already present
    // OnReset() on every collected pick-up in list order, then forgets them.
    static void ShowHiddenObjects();
    static void Clear();
};

} // namespace stopgo::gameplay
