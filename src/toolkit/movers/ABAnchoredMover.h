#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/movers/PointToPointMover.h"

#include <glm/vec2.hpp>

namespace stopgo::toolkit {

// Slides a UI element's anchored position between two anchored positions at a constant speed (canvas
// units per second), one step per frame, and announces each arrival (see PointToPointMover): a panel
// that slides in and out, bound to buttons.
class ABAnchoredMover final : public PointToPointMover {
public:
    void SetPositions(glm::vec2 initialA, glm::vec2 destinationB);
    // The element moved; the object's own rect when none is set.
    void SetObjectToMove(platform::RectTransform* objectToMove) { _objToMove = objectToMove; }

protected:
    std::optional<glm::vec3> EndPosition(bool endA) const override;
    std::optional<glm::vec3> CurrentPosition() const override;
    void ApplyPosition(glm::vec3 position) override;

private:
    platform::RectTransform* Moved() const;

    glm::vec2 _initialA{0.f};
    glm::vec2 _destinationB{0.f};
    platform::Ref<platform::RectTransform> _objToMove;
};

} // namespace stopgo::toolkit
