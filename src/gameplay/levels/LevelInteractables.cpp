/*
 * Keeps one shared list of actor references, without duplicates and in the order they were added,
 * and passes a restart on to them.
 */
#include "gameplay/levels/LevelInteractables.h"

#include "gameplay/actors/InteractableObject.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::gameplay {

namespace {
using List = std::vector<platform::Ref<InteractableObject>>;

List& GetAll() {
    static List all;
    static platform::StaticResetHook reset{[] { all.clear(); }};
    return all;
}
} // namespace

const List& LevelInteractables::All() {
    return GetAll();
}

void LevelInteractables::Add(InteractableObject& actor) {
    const platform::Ref<InteractableObject> ref(&actor);
    if (std::find(GetAll().begin(), GetAll().end(), ref) == GetAll().end()) {
        GetAll().push_back(ref);
    }
}

void LevelInteractables::Remove(InteractableObject& actor) {
    auto& all = GetAll();
    const platform::Ref<InteractableObject> ref(&actor);
    if (auto it = std::find(all.begin(), all.end(), ref); it != all.end()) {
        all.erase(it);
    }
}

void LevelInteractables::Restart() {
    // Iterates over a copy, because an actor's Restart could lead to Add or Remove, which would
    // invalidate iterators into the live list.
    const List all = GetAll();
    for (const auto& ref : all) {
        // References that no longer give an actor are passed over but stay in the list.
        if (auto* actor = ref.Get()) {
            actor->Restart();
        }
    }
}

void LevelInteractables::Clear() {
    GetAll().clear();
}

} // namespace stopgo::gameplay
