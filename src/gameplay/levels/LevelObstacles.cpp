#include "gameplay/levels/LevelObstacles.h"

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::gameplay {

namespace {
using List = std::vector<platform::Ref<ObstacleGeneric>>;

struct State {
    List all;
    List hidden;
};

State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] { state = State{}; }};
    return state;
}
} // namespace

const List& LevelObstacles::All() {
    return GetState().all;
}
const List& LevelObstacles::Hidden() {
    return GetState().hidden;
}

void LevelObstacles::Add(ObstacleGeneric& obstacle) {
    GetState().all.emplace_back(&obstacle);
}

void LevelObstacles::Remove(ObstacleGeneric& obstacle) {
    auto& all = GetState().all;
    const platform::Ref<ObstacleGeneric> ref(&obstacle);
    if (auto it = std::find(all.begin(), all.end(), ref); it != all.end()) {
        all.erase(it);
    }
}

void LevelObstacles::Destroy(ObstacleGeneric& obstacle) {
    obstacle.Destroy();
    GetState().hidden.emplace_back(&obstacle);
}

void LevelObstacles::Hide(ObstacleGeneric& obstacle) {
    obstacle.Hide();
    GetState().hidden.emplace_back(&obstacle);
}

void LevelObstacles::ShowHiddenObstacles() {
    // Taken first: a Show that hides again lands in the next restart's list.
    List hidden = std::move(GetState().hidden);
    GetState().hidden.clear();
    for (const auto& ref : hidden) {
        if (auto* obstacle = ref.Get()) {
            obstacle->Show();
        }
    }
}

void LevelObstacles::Stop() {
    const List all = GetState().all;
    for (const auto& ref : all) {
        if (auto* obstacle = ref.Get()) {
            obstacle->Stop();
        }
    }
}

void LevelObstacles::Play() {
    const List all = GetState().all;
    for (const auto& ref : all) {
        if (auto* obstacle = ref.Get()) {
            obstacle->Play();
        }
    }
}

void LevelObstacles::Clear() {
    GetState().all.clear();
    GetState().hidden.clear();
}

} // namespace stopgo::gameplay
