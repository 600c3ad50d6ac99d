#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the pointer came over it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
