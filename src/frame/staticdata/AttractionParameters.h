#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace stopgo::frame {

// The attraction a level may end at, beyond its attraction control point.
struct AttractionParameters {
    bool Use = false;
    std::string AssetObject; // asset loaded on demand
    float DistanceToObject = 60.f;
    glm::vec3 OffsetPos{0.f, 3.5f, 0.f};

    bool operator==(const AttractionParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("Use", Use);
        v("AssetObject", AssetObject);
        v("DistanceToObject", DistanceToObject);
        v("OffsetPos", OffsetPos);
    }
};

} // namespace stopgo::frame
