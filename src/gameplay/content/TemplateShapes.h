#pragma once

#include "platform/render/PrimitiveType.h"
#include "platform/scene/GameObject.h"

#include <glm/vec3.hpp>

#include <span>
#include <string_view>

namespace stopgo::gameplay {

// The building blocks of the level's primitive-built templates.
class TemplateShapes {
public:
    // A template's id and the function that builds it.
    struct Builder {
        std::string_view id;
        void (*build)(platform::GameObject&);
    };
    // Registers every builder under its id (the catalogue test checks each catalogue id has one).
    static void Register(std::span<const Builder> builders);

    // An empty child: a pivot or a group.
    static platform::GameObject& Node(platform::GameObject& parent, const char* name,
                                      glm::vec3 position = glm::vec3(0.f), glm::vec3 euler = glm::vec3(0.f));
    // A drawn child of one primitive in one palette colour.
    static platform::GameObject& Shape(platform::GameObject& parent, const char* name,
                                       platform::PrimitiveType type, glm::vec3 position, glm::vec3 scale,
                                       std::string_view colour, glm::vec3 euler = glm::vec3(0.f));
};

} // namespace stopgo::gameplay
