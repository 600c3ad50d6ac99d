#pragma once

#include "platform/ui/PointerEventData.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

class GameObject;

// Turns the one pointer of platform::Input into UI events, once per frame in the UI phase. A press
// goes to the top-most raycast target under it (canvases by sorting order, then sibling order,
// through canvas groups and masks, as the last frame drew them) and from there to the nearest
// object up the hierarchy with a handler: pointer down, up, click (only when the press began and
// ended on the same click handler), enter and exit while pressed, and begin drag / drag / end drag
// once the pointer moves past the drag threshold (which cancels the click of another object).
class EventSystem {
public:
    // The UI phase: pointer events, then scroll views and virtual lists move, then every canvas is
    // laid out and its draw list rebuilt when something changed.
    static void Tick();

    // The top-most raycast target under a screen point (pixels, origin bottom-left), or null.
    static GameObject* Raycast(glm::vec2 screenPoint);
    // For gameplay input to ignore UI touches: while a press is held, whether it began over the UI;
    // otherwise whether the pointer is over a raycast target (or a full-screen fade that blocks).
    static bool IsPointerOverUI();

    // Input's pixels (origin top-left) to UI screen points (origin bottom-left), and back.
    static glm::vec2 ToScreenPoint(glm::vec2 inputPosition);
    static glm::vec2 ToInputPosition(glm::vec2 screenPoint);

    // The pointer state of the current or last press.
    static const PointerEventData& Pointer();

    // Pixels the pointer must move from the press before a drag begins; by default 0.05 inch at the
    // device's dpi (at least 5 pixels). A value <= 0 returns to the default.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // Delivers down, up and click to the handlers of target (or the nearest ones above it) right
    // away, as a tap at its centre would, unless it is inactive, not on an enabled canvas or under
    // a group that blocks touches. Returns whether a click handler received it.
    static bool Tap(GameObject& target);
};

} // namespace stopgo::platform
