/*
 * Gathers one level's road, placed things, plane and dotted range in a plain value type, and
 * passes them key by key to whatever visitor Fields is given.
 */
#pragma once

#include "types/InteractableObjectData.h"
#include "types/LevelObjectData.h"
#include "types/LevelType.h"
#include "types/NullableFloat.h"
#include "types/ObstacleGenericData.h"
#include "types/PickUpObjectData.h"
#include "types/SplineSegmentData.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace stopgo::types {

// One level as read from its level file; the keys are the field names, in this order.
struct LevelData {
    int levelId = 0;
    std::string levelName; // "lvl_007" or "bonus_lvl_007"
    LevelType levelType = LevelType::Normal;
    std::vector<SplineSegmentData> roadPoints; // in road order
    std::vector<ObstacleGenericData> obstacles;
    std::vector<LevelObjectData> objects; // decorations
    std::vector<PickUpObjectData> pickUpObjects;
    std::vector<InteractableObjectData> interactableObjects;
    bool planeDisabled = false;
    glm::vec3 planePos{0.f};
    glm::vec3 planeRotation{0.f};
    // Zero by default like the position and rotation, so a default-built level has a plane of no
    // size, not of unit scale.
    glm::vec3 planeScale{0.f};
    NullableFloat dottedExtrusionRangeFrom;
    NullableFloat dottedExtrusionRangeTo;

    // Lists compare element by element in order, so the same obstacles listed in another order
    // make two levels unequal.
    bool operator==(const LevelData&) const = default;

    // Members are passed as non-const lvalues, so a visitor can fill them as well as read them. A
    // new member needs a line here, or no visitor will see it.
    template <class V> void Fields(V& v) {
        v("levelId", levelId);
        v("levelName", levelName);
        v("levelType", levelType);
        v("roadPoints", roadPoints);
        v("obstacles", obstacles);
        v("objects", objects);
        v("pickUpObjects", pickUpObjects);
        v("interactableObjects", interactableObjects);
        v("planeDisabled", planeDisabled);
        v("planePos", planePos);
        v("planeRotation", planeRotation);
        v("planeScale", planeScale);
        v("dottedExtrusionRangeFrom", dottedExtrusionRangeFrom);
        v("dottedExtrusionRangeTo", dottedExtrusionRangeTo);
    }
};

} // namespace stopgo::types
