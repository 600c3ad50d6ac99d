/*
 * Supplies PointToPointMover with two stored end points and a RectTransform to read and write.
 * Anchored positions are passed as 3D vectors with z 0, and z is dropped again on writing.
 */
#include "toolkit/movers/ABAnchoredMover.h"

#include "platform/scene/GameObject.h"

namespace stopgo::toolkit {

void ABAnchoredMover::SetPositions(glm::vec2 initialA, glm::vec2 destinationB) {
    _initialA = initialA;
    _destinationB = destinationB;
}

std::optional<glm::vec3> ABAnchoredMover::EndPosition(bool endA) const {
    return glm::vec3(endA ? _initialA : _destinationB, 0.f);
}

std::optional<glm::vec3> ABAnchoredMover::CurrentPosition() const {
    const platform::RectTransform* moved = Moved();
    return moved ? std::optional(glm::vec3(moved->AnchoredPosition(), 0.f)) : std::nullopt;
}

void ABAnchoredMover::ApplyPosition(glm::vec3 position) {
    if (platform::RectTransform* moved = Moved()) {
        moved->SetAnchoredPosition(glm::vec2(position));
    }
}

platform::RectTransform* ABAnchoredMover::Moved() const {
    // Once a reference is set only it counts: if Get gives null, nothing moves, and the own rect
    // is not used instead.
    return _objToMove.IsSet() ? _objToMove.Get() : platform::RectTransform::Find(GetGameObject());
}

} // namespace stopgo::toolkit
