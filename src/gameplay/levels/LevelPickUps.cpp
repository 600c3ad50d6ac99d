#include "gameplay/levels/LevelPickUps.h"

#include "gameplay/pickups/PickupObject.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::gameplay {

namespace {
using List = std::vector<platform::Ref<PickupObject>>;

struct State {
    List all;
    List hidden;
};

State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] { state = State{}; }};
    return state;
}

void AddOnce(List& list, PickupObject& pickUp) {
    const platform::Ref<PickupObject> ref(&pickUp);
    if (std::find(list.begin(), list.end(), ref) == list.end()) {
        list.push_back(ref);
    }
}
} // namespace

const List& LevelPickUps::All() {
    return GetState().all;
}
const List& LevelPickUps::Hidden() {
    return GetState().hidden;
}
bool LevelPickUps::HasPickUps() {
    return !GetState().all.empty();
}

void LevelPickUps::Add(PickupObject& pickUp) {
    AddOnce(GetState().all, pickUp);
}

void LevelPickUps::Remove(PickupObject& pickUp) {
    auto& all = GetState().all;
    const platform::Ref<PickupObject> ref(&pickUp);
    if (auto it = std::find(all.begin(), all.end(), ref); it != all.end()) {
        all.erase(it);
    }
}

void LevelPickUps::MarkHiddenObjects(PickupObject& pickUp) {
    AddOnce(GetState().hidden, pickUp);
}

void LevelPickUps::ShowHiddenObjects() {
    List hidden = std::move(GetState().hidden);
    GetState().hidden.clear();
    for (const auto& ref : hidden) {
        if (auto* pickUp = ref.Get()) {
            pickUp->OnReset();
        }
    }
}

void LevelPickUps::Clear() {
    GetState().all.clear();
    GetState().hidden.clear();
}

} // namespace stopgo::gameplay
