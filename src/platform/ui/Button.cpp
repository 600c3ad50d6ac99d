/*
 * Passes a click on to the listeners while the button is usable.
 */
#include "platform/ui/Button.h"

namespace stopgo::platform {

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.Invoke();
    }
}

} // namespace stopgo::platform
