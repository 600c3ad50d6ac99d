/*
 * Drives the look of one tab and passes its button's click on as the tab's own event, with the tab
 * as argument. A click does not select anything by itself: whoever listens decides and answers
 * with Toggle.
 */
#include "ui/screens/skinshop/CharacterTabButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace stopgo::ui {

CharacterTabButton::CharacterTabButton(const Parts& parts)
    : _button(parts.button), _targetImage(parts.targetImage), _enabledColor(parts.enabledColor),
      _disabledColor(parts.disabledColor), _purchaseNotification(parts.purchaseNotification),
      _rarity(parts.rarity) {}

void CharacterTabButton::Awake() {
    if (auto* button = _button.Get()) {
        _click = button->OnClick().Add([this] { _onClick.Invoke(*this); });
    }
}

void CharacterTabButton::Toggle(bool selected) {
    // Stored apart from the button, so IsSelected still answers when there is no button.
    _selected = selected;
    if (auto* button = _button.Get()) {
        button->SetInteractable(!selected);
    }
    if (auto* image = _targetImage.Get()) {
        image->SetColor(selected ? _enabledColor : _disabledColor);
    }
}

void CharacterTabButton::SetPurchaseNotification(bool on) {
    if (auto* dot = _purchaseNotification.Get()) {
        dot->SetActive(on);
    }
}

bool CharacterTabButton::HasPurchaseNotification() const {
    auto* dot = _purchaseNotification.Get();
    return dot && dot->ActiveSelf();
}

} // namespace stopgo::ui
