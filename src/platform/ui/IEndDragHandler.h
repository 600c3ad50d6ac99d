#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when its drag ended.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
