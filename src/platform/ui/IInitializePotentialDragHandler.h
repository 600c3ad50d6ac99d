#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when a press began on it, before any drag (stop inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
