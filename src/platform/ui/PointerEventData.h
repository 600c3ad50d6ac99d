#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// The one pointer as UI handlers see it. Positions are screen pixels with the origin at the
// bottom-left (UI world space); the objects are the handlers' objects, null once destroyed.
struct PointerEventData {
    glm::vec2 position{0.f};         // now
    glm::vec2 delta{0.f};            // since the last event
    glm::vec2 pressPosition{0.f};    // where the press began
    Ref<GameObject> pointerEnter;    // the raycast target under the pointer
    Ref<GameObject> rawPointerPress; // the raycast target the press began on
    Ref<GameObject> pointerPress;    // the object that took the press (down handler, else click handler)
    Ref<GameObject> pointerClick;    // the click handler the press began on
    Ref<GameObject> pointerDrag;     // the drag handler the press began on
    bool dragging = false;
    bool eligibleForClick = false;
    double pressTime = 0.0; // unscaled seconds since start
};

} // namespace stopgo::platform
