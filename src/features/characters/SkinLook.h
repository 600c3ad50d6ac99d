#pragma once

#include "platform/render/PrimitiveType.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace stopgo::features {

// What a skin's model looks like, as its catalogue entry describes it: a body of one primitive
// shape, the colours of body, limbs and eyes, and an accessory made of a few primitives. The
// defaults are the plain model (a white rounded box with black eyes), which is also what a skin
// wears when its look is missing.
struct SkinLook {
    // One primitive of the accessory, placed in the body's space: origin at the body's centre,
    // +Y up, +Z towards the face.
    struct Part {
        platform::PrimitiveType Shape = platform::PrimitiveType::Sphere;
        glm::vec3 Position{0.f};
        glm::vec3 Scale{1.f};
        glm::vec3 Euler{0.f}; // degrees
        glm::vec4 Color{1.f};

        bool operator==(const Part&) const = default;
    };

    platform::PrimitiveType Body = platform::PrimitiveType::RoundedBox;
    glm::vec3 BodyScale{0.9f, 1.f, 0.7f};
    glm::vec4 BodyColor{1.f};
    glm::vec4 LimbColor{1.f};
    glm::vec4 EyeColor{0.08f, 0.08f, 0.1f, 1.f};
    std::vector<Part> Accessory;

    bool operator==(const SkinLook&) const = default;
};

} // namespace stopgo::features
