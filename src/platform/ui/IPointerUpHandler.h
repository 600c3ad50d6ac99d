#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the press it took ended (wherever the pointer is).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
