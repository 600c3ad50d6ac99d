#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::gameplay {

class ObstacleGeneric;

// On a collider of an obstacle: links the collider the character touches to the obstacle that owns it.
class ObstacleRef final : public platform::Component {
public:
    ObstacleRef() = default;
    explicit ObstacleRef(ObstacleGeneric& obstacle);

    // Null when unset or once the obstacle is destroyed.
    ObstacleGeneric* Obstacle() const;
    void SetObstacle(ObstacleGeneric* obstacle);

private:
    platform::Ref<ObstacleGeneric> _obstacle;
};

} // namespace stopgo::gameplay
