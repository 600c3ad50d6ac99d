#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// One live particle, in its system's simulation space (see ParticleSystem::SimulationToWorld).
struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    glm::vec4 startColor{1.f};
    glm::vec4 color{1.f}; // start colour times the colour over lifetime
    float startSize = 1.f;
    float size = 1.f; // start size times the size over lifetime
    float lifetime = 1.f;
    float age = 0.f;
};

} // namespace stopgo::platform
