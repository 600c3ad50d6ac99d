/*
 * Forwards the running level's pick-up calls to a LevelRegistry instantiation of its own, separate
 * from the obstacles' lists.
 */
#include "gameplay/levels/LevelPickUps.h"

#include "gameplay/levels/LevelRegistry.h"
#include "gameplay/pickups/PickupObject.h"

namespace stopgo::gameplay {

namespace {
using Registry = LevelRegistry<PickupObject>;
} // namespace

const std::vector<platform::Ref<PickupObject>>& LevelPickUps::All() {
    return Registry::All();
}
const std::vector<platform::Ref<PickupObject>>& LevelPickUps::Hidden() {
    return Registry::Hidden();
}
bool LevelPickUps::HasPickUps() {
    // Counts references, not live objects: a pick-up destroyed without Remove() still counts until
    // Clear().
    return !Registry::All().empty();
}
void LevelPickUps::Add(PickupObject& pickUp) {
    Registry::Add(pickUp);
}
void LevelPickUps::Remove(PickupObject& pickUp) {
    Registry::Remove(pickUp);
}
// Only records the pick-up and, unlike LevelObstacles::Hide, does not touch the object itself.
void LevelPickUps::MarkHiddenObjects(PickupObject& pickUp) {
    Registry::MarkHidden(pickUp);
}

void LevelPickUps::ShowHiddenObjects() {
    Registry::RestoreHidden([](PickupObject& pickUp) { pickUp.OnReset(); });
}

void LevelPickUps::Clear() {
    Registry::Clear();
}

} // namespace stopgo::gameplay
