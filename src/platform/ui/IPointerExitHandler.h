#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the pointer left it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
