#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "toolkit/movers/PointToPointMover.h"

namespace stopgo::toolkit {

// Moves an object between the world positions of two end transforms at a constant speed, one step
// per frame, and announces each arrival (see PointToPointMover).
class ABMover final : public PointToPointMover {
public:
    void SetPoints(platform::Transform* pointA, platform::Transform* pointB);
    // The transform moved; its own transform when none is set.
    void SetObjectToMove(platform::Transform* objectToMove) { _objToMove = objectToMove; }

protected:
    std::optional<glm::vec3> EndPosition(bool endA) const override;
    std::optional<glm::vec3> CurrentPosition() const override;
    void ApplyPosition(glm::vec3 position) override;

private:
    platform::Transform* Moved() const;

    platform::Ref<platform::Transform> _pointA;
    platform::Ref<platform::Transform> _pointB;
    platform::Ref<platform::Transform> _objToMove;
};

} // namespace stopgo::toolkit
