#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the pointer moved during its drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
