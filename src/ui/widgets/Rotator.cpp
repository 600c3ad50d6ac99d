/*
 * Registers with the update manager only while enabled and turns its transform on each update.
 */
#include "ui/widgets/Rotator.h"

#include "platform/scene/Transform.h"
#include "toolkit/update/UpdateManager.h"

namespace stopgo::ui {

Rotator::Rotator(platform::Transform& transform, glm::vec3 rotationSpeed)
    : _transform(transform), _rotationSpeed(rotationSpeed) {}

void Rotator::OnEnable() {
    toolkit::UpdateManager::StartUpdate(this);
}

void Rotator::OnDisable() {
    toolkit::UpdateManager::StopUpdate(this);
}

void Rotator::OnSystemUpdate(float deltaTime) {
    if (auto* transform = _transform.Get()) {
        // Scaling by the frame time keeps the speed independent of frame rate: 90 over 0.5 s turns
        // 45.
        transform->Rotate(_rotationSpeed * deltaTime);
    }
}

} // namespace stopgo::ui
