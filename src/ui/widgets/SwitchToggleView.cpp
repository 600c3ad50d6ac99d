/*
 * Keeps the switch's state and its look in step. Clicks go through Toggle, which sets the state
 * and then notifies; SetState alone moves the handle and recolours the background.
 */
#include "ui/widgets/SwitchToggleView.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::ui {

SwitchToggleView::SwitchToggleView(const Parts& parts)
    : _handle(parts.handle), _onPosition(parts.onPosition), _offPosition(parts.offPosition),
      _background(parts.background), _onColor(parts.onColor), _offColor(parts.offColor) {}

void SwitchToggleView::OnPointerClick(platform::PointerEventData&) { Toggle(); }

void SwitchToggleView::Toggle() {
    SetState(!_state);
    // Invoked after SetState, so a listener that reads State() already sees the new value.
    _onToggle.Invoke(_state);
}

void SwitchToggleView::SetState(bool state) {
    _state = state;
    if (auto* handle = _handle.Get()) {
        handle->SetAnchoredPosition(state ? _onPosition : _offPosition);
    }
    if (auto* background = _background.Get()) {
        background->SetColor(state ? _onColor : _offColor);
    }
}

} // namespace stopgo::ui
