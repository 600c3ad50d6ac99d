/*
 * Applies a caption, an ad icon and a touch state to one missions button in a single call, and
 * shows or hides it. The widgets are held by reference, and one that is gone is skipped.
 */
#include "ui/screens/dailymissions/DailyMissionsButtonView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stopgo::ui {

DailyMissionsButtonView::DailyMissionsButtonView(platform::Button& button, platform::Text& caption,
                                                 platform::GameObject& adIcon)
    : _button(&button), _caption(&caption), _adIcon(&adIcon) {}

// Null once the button is gone, so callers must check.
platform::RectTransform* DailyMissionsButtonView::RectTransform() const {
    auto* button = _button.Get();
    return button ? &platform::RectTransform::Of(button->GetGameObject()) : nullptr;
}

void DailyMissionsButtonView::SetState(std::string_view caption, bool showAdIcon, bool interactable) {
    if (auto* text = _caption.Get()) {
        text->SetText(caption);
    }
    if (auto* icon = _adIcon.Get()) {
        icon->SetActive(showAdIcon);
    }
    if (auto* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

// Switches the object this view sits on, not the referenced button's.
void DailyMissionsButtonView::SetShown(bool shown) {
    GetGameObject().SetActive(shown);
}

} // namespace stopgo::ui
