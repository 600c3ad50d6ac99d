#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace stopgo::platform {

// A selectable that fires OnClick when a press begins and ends on it while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    CallbackList<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    CallbackList<> _onClick;
};

} // namespace stopgo::platform
