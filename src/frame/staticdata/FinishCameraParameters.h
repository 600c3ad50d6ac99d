#pragma once

#include <glm/vec3.hpp>

namespace stopgo::frame {

// A stored finish camera pose.
struct FinishCameraParameters {
    glm::vec3 position{0.f};
    glm::vec3 rotation{0.f}; // Euler degrees
    glm::vec3 scale{1.f};

    bool operator==(const FinishCameraParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

} // namespace stopgo::frame
