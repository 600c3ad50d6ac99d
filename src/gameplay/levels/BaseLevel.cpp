/*
 * Destroys what a level build has listed and empties the static registries with it, so the next
 * build starts from nothing.
 */
#include "gameplay/levels/BaseLevel.h"

#include "gameplay/levels/LevelInteractables.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/levels/LevelPickUps.h"
#include "platform/scene/SceneManager.h"

namespace stopgo::gameplay {

void BaseLevel::ClearObjects() {
    for (const auto& ref : _objects) {
        // An object that is already gone gives null.
        if (auto* object = ref.Get()) {
            platform::SceneManager::Destroy(object);
        }
    }
    _objects = {};
    LevelObstacles::Clear();
    LevelPickUps::Clear();
    LevelInteractables::Clear();
}

} // namespace stopgo::gameplay
