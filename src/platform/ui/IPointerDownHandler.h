#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when a press began on it (or a child without a handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
