#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the pointer moved past the drag threshold after pressing on it.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
