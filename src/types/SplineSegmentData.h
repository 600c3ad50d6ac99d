#pragma once

#include "types/NullableFloat.h"

#include <glm/vec3.hpp>

namespace stopgo::types {

// One road control point of a level file. Handles are relative to the point; the position is world.
struct SplineSegmentData {
    bool autoHandles = false;
    int controlPointType = 0; // a ControlPointTypeEnum value; the level build replaces it
    float distance = -1.f;    // written for reference, never read back
    NullableFloat autoHandleDistance;
    glm::vec3 handleIn{0.f};
    glm::vec3 handleOut{0.f};
    glm::vec3 position{0.f};

    bool operator==(const SplineSegmentData&) const = default;

    template <class V> void Fields(V& v) {
        v("autoHandles", autoHandles);
        v("controlPointType", controlPointType);
        v("distance", distance);
        v("autoHandleDistance", autoHandleDistance);
        v("handleIn", handleIn);
        v("handleOut", handleOut);
        v("position", position);
    }
};

} // namespace stopgo::types
