/*
 * Lists a directional light in RenderRegistry while it is enabled and derives its unit direction
 * from the Transform.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

namespace stopgo::platform {

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

void Light::OnEnable() {
    RenderRegistry::Add(*this);
}
void Light::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
