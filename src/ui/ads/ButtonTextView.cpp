/*
 * Writes a button's label and shows or hides its ad icon, skipping whichever of the two is absent,
 * so the icon may be null.
 */
#include "ui/ads/ButtonTextView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace stopgo::ui {

ButtonTextView::ButtonTextView(platform::Text& text, platform::GameObject* adIcon)
    : _text(&text), _adIcon(adIcon) {}

void ButtonTextView::SetText(std::string_view text, bool showAd) {
    if (auto* label = _text.Get()) {
        label->SetText(text);
    }
    if (auto* icon = _adIcon.Get()) {
        icon->SetActive(showAd);
    }
}

} // namespace stopgo::ui
