#pragma once

#include "platform/render/FloatRange.h"

#include <glm/glm.hpp>

#include <string>

namespace stopgo::platform {

// How a UI burst's particles start and age, in the emitter's canvas units and seconds.
struct UiParticleSettings {
    int maxParticles = 64;
    FloatRange speed{200.f, 400.f};
    float direction = 90.f; // degrees, 0 = right, 90 = up
    float spread = 360.f;   // degrees around direction
    FloatRange lifetime{0.6f, 1.f};
    FloatRange startSize{20.f, 32.f};
    float endSizeFactor = 0.f; // size at the end of life, as a fraction of the start size
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    glm::vec2 gravity{0.f, -800.f};
    float drag = 0.f;          // fraction of speed lost per second
    FloatRange spin{0.f, 0.f}; // degrees per second
    std::string sprite = "Circle";
    bool unscaledTime = false;
};

} // namespace stopgo::platform
