/*
 * Forwards the running level's obstacle calls to one LevelRegistry instantiation, which holds both
 * lists. Destroy and Hide act on the obstacle and then record it, and ShowHiddenObstacles drains
 * that record.
 */
#include "gameplay/levels/LevelObstacles.h"

#include "gameplay/levels/LevelRegistry.h"
#include "gameplay/obstacles/ObstacleGeneric.h"

namespace stopgo::gameplay {

namespace {
using Registry = LevelRegistry<ObstacleGeneric>;
} // namespace

const std::vector<platform::Ref<ObstacleGeneric>>& LevelObstacles::All() {
    return Registry::All();
}
const std::vector<platform::Ref<ObstacleGeneric>>& LevelObstacles::Hidden() {
    return Registry::Hidden();
}
void LevelObstacles::Add(ObstacleGeneric& obstacle) {
    Registry::Add(obstacle);
}
void LevelObstacles::Remove(ObstacleGeneric& obstacle) {
    Registry::Remove(obstacle);
}

void LevelObstacles::Destroy(ObstacleGeneric& obstacle) {
    obstacle.Destroy();
    // The obstacle also stays in All(), so a later level-wide Stop() or Play() still calls it
    // while it is hidden.
    Registry::MarkHidden(obstacle);
}

void LevelObstacles::Hide(ObstacleGeneric& obstacle) {
    obstacle.Hide();
    Registry::MarkHidden(obstacle);
}

void LevelObstacles::ShowHiddenObstacles() {
    // Show() does not restart the motion; that takes a Play() or the Launch state afterwards.
    Registry::RestoreHidden([](ObstacleGeneric& obstacle) { obstacle.Show(); });
}

void LevelObstacles::Stop() {
    Registry::ForEach([](ObstacleGeneric& obstacle) { obstacle.Stop(); });
}

void LevelObstacles::Play() {
    Registry::ForEach([](ObstacleGeneric& obstacle) { obstacle.Play(); });
}

void LevelObstacles::Clear() {
    Registry::Clear();
}

} // namespace stopgo::gameplay
