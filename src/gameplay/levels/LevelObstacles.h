#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

class ObstacleGeneric;

// Class-level registry of the running level's obstacles and of those a restart must show again: those
// destroyed in god mode and those hidden after a continued hit, each once, in the order they went.
// Holds weak references, so an obstacle destroyed with its level is simply skipped.
class LevelObstacles {
public:
    static const std::vector<platform::Ref<ObstacleGeneric>>& All();
    static const std::vector<platform::Ref<ObstacleGeneric>>& Hidden();
    static void Add(ObstacleGeneric& obstacle); // unless already present
    static void Remove(ObstacleGeneric& obstacle);
    // The obstacle's Destroy(), remembered as hidden (god mode).
    static void Destroy(ObstacleGeneric& obstacle);
    // The obstacle's Hide(), remembered as hidden (continue after a hit).
    static void Hide(ObstacleGeneric& obstacle);
    // Show() on every remembered obstacle in the order they went, then forgets them.
    static void ShowHiddenObstacles();
    // Stop() or Play() on every registered obstacle in list order.
    static void Stop();
    static void Play();
    static void Clear();
};

} // namespace stopgo::gameplay
