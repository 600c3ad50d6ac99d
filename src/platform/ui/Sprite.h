#pragma once

#include <glm/glm.hpp>

#include <string>

namespace stopgo::platform {

// A named picture in the sprite atlas. Size and border are in pixels (one pixel = one canvas unit at
// native size); the border (left, bottom, right, top) is what sliced images keep unstretched.
struct Sprite {
    std::string name;
    glm::ivec2 size{0};
    glm::vec4 border{0.f};
    glm::vec2 uvMin{0.f}; // top-left corner
    glm::vec2 uvMax{0.f}; // bottom-right corner
};

} // namespace stopgo::platform
