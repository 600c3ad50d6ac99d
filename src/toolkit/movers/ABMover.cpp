/*
 * Supplies PointToPointMover with world positions read from transforms at the time of each call,
 * so an end that has moved is reported at its new place.
 */
#include "toolkit/movers/ABMover.h"

namespace stopgo::toolkit {

void ABMover::SetPoints(platform::Transform* pointA, platform::Transform* pointB) {
    _pointA = pointA;
    _pointB = pointB;
}

std::optional<glm::vec3> ABMover::EndPosition(bool endA) const {
    const platform::Transform* end = (endA ? _pointA : _pointB).Get();
    // An end without a transform gives no value rather than a default position.
    return end ? std::optional(end->Position()) : std::nullopt;
}

std::optional<glm::vec3> ABMover::CurrentPosition() const {
    const platform::Transform* moved = Moved();
    return moved ? std::optional(moved->Position()) : std::nullopt;
}

void ABMover::ApplyPosition(glm::vec3 position) {
    if (platform::Transform* moved = Moved()) {
        moved->SetPosition(position);
    }
}

platform::Transform* ABMover::Moved() const {
    return _objToMove.IsSet() ? _objToMove.Get() : &GetTransform();
}

} // namespace stopgo::toolkit
