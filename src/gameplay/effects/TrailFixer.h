#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// Keeps an object's world orientation at the local one it started with, whatever its parent does
// (a trail emitter that must not roll with the character).
class TrailFixer final : public platform::Component {
public:
    glm::vec3 baseAngle{0.f};

protected:
    void Start() override;
    void Update() override;
};

} // namespace stopgo::gameplay
