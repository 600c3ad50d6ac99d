/*
 * Rotates a target object on each update while that target exists.
 */
#include "gameplay/effects/RotateObject.h"

namespace stopgo::gameplay {

void RotateObject::Update() {
    if (platform::GameObject* target = _rotateObj.Get()) {
        target->GetTransform().Rotate(mySpeed);
    }
}

} // namespace stopgo::gameplay
