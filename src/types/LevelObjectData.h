#pragma once

#include <glm/vec3.hpp>

namespace stopgo::types {

// One placed object of a level file (a decoration); its five keys open the obstacle, pick-up and
// actor records too.
struct LevelObjectData {
    glm::vec3 position{0.f}; // world
    glm::vec3 rotation{0.f}; // Euler degrees
    glm::vec3 scale{1.f};    // local
    int id = -1;             // index into the matching template list; -1 when none was found
    bool isActive = false;

    bool operator==(const LevelObjectData&) const = default;

    template <class V> void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("id", id);
        v("isActive", isActive);
    }
};

} // namespace stopgo::types
