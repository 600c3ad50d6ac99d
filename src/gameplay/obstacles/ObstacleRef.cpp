/*
 * Holds the obstacle weakly, so a collider that outlives it gets null instead of a dangling
 * pointer.
 */
#include "gameplay/obstacles/ObstacleRef.h"

#include "gameplay/obstacles/ObstacleGeneric.h"

namespace stopgo::gameplay {

ObstacleRef::ObstacleRef(ObstacleGeneric& obstacle) : _obstacle(&obstacle) {}

ObstacleGeneric* ObstacleRef::Obstacle() const {
    return _obstacle.Get();
}

void ObstacleRef::SetObstacle(ObstacleGeneric* obstacle) {
    _obstacle = obstacle;
}

} // namespace stopgo::gameplay
