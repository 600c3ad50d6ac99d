#pragma once

namespace stopgo::platform {

struct PointerEventData;

// Called by the EventSystem when the press began and ended on it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace stopgo::platform
