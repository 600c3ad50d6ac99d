/*
 * Holds the suitcase's template id, its distance and its offsets in position and angle as one
 * comparable record. Fields names the key of each value for reading and writing.
 */
#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace stopgo::frame {

struct SuitcaseParameters {
    std::string Object; // suitcase template id
    float DistanceToObject = 25.f;
    glm::vec3 OffsetPos{0.f, 3.5f, 0.f};
    glm::vec3 OffsetAngle{0.f, 0.f, 0.f}; // Euler degrees

    bool operator==(const SuitcaseParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("Object", Object);
        v("DistanceToObject", DistanceToObject);
        v("OffsetPos", OffsetPos);
        v("OffsetAngle", OffsetAngle);
    }
};

} // namespace stopgo::frame
