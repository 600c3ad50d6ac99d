#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// Holds an object's local scale at originalScale x relativeScale, component by component, every frame,
// so an animated relative factor scales from the authored size.
class RelativeScaler final : public platform::Component {
public:
    glm::vec3 relativeScale{1.f};
    glm::vec3 originalScale{1.f};

    // The current local scale becomes the original one.
    void ResetScale();

protected:
    void Update() override;
};

} // namespace stopgo::gameplay
