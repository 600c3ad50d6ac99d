#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

namespace stopgo::ui {

// A full-screen panel behind a popup that reports clicks on it (a tap outside the popup's card).
// Its object needs a raycast target graphic.
class BackgroundClickPanel final : public platform::Component, public platform::IPointerClickHandler {
public:
    platform::CallbackList<>& OnClick() { return _onClick; }
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::CallbackList<> _onClick;
};

} // namespace stopgo::ui
