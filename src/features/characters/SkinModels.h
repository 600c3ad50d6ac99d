#pragma once

#include "platform/render/PrimitiveType.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <vector>

namespace stopgo::features {

// The skins' model templates, built from primitives: a body with eyes, two arms and two legs on
// pivots that the skin animator swings, and the skin's accessory. Each skin of the catalogue names
// its template ("Skin_<id>") as its ModelTemplate.
class SkinModels {
public:
    struct Part {
        platform::PrimitiveType shape = platform::PrimitiveType::Sphere;
        glm::vec3 position{0.f}; // in the torso's space
        glm::vec3 scale{1.f};
        glm::vec3 euler{0.f};
        glm::vec4 color{1.f};
    };
    struct Look {
        std::string skinId;
        platform::PrimitiveType body = platform::PrimitiveType::RoundedBox;
        glm::vec3 bodyScale{0.9f, 1.f, 0.7f};
        glm::vec4 bodyColor{1.f};
        glm::vec4 limbColor{1.f};
        std::vector<Part> accessory;
    };

    static constexpr const char* kTemplatePrefix = "Skin_";
    // The plain model of the Cube character type (the default skin's look).
    static constexpr const char* kCubeTemplate = "Characters/Cube";
    static std::string TemplateId(const std::string& skinId) { return kTemplatePrefix + skinId; }

    // Every skin's look, the default skin first.
    static std::span<const Look> Looks();
    // Registers one template per look (replacing earlier ones).
    static void RegisterTemplates();
};

} // namespace stopgo::features
