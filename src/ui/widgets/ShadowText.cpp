/*
 * Copies the string from _shadowText into _text on each late update, and does nothing once either
 * text is gone.
 */
#include "ui/widgets/ShadowText.h"

#include "platform/ui/Text.h"

namespace stopgo::ui {

void ShadowText::LateUpdate() {
    auto* text = _text.Get();
    auto* source = _shadowText.Get();
    if (text && source) {
        text->SetText(source->GetText());
    }
}

ShadowText::ShadowText(platform::Text& text, platform::Text& shadowText)
    : _text(text), _shadowText(shadowText) {}

} // namespace stopgo::ui
