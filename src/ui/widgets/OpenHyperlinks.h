#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerClickHandler.h"

#include <string_view>

namespace stopgo::platform {
class Text;
}

namespace stopgo::ui {

// Opens the link of a rich text that the player taps. Only web pages and the store's own pages
// open: a link id is content, and another scheme (a file, an intent, a script) must not be started
// from a tap on a text.
class OpenHyperlinks final : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr std::string_view kStoreScheme = "market";

    explicit OpenHyperlinks(platform::Text& text);

    // Whether url is http(s) or the store scheme, with something after the scheme (case-insensitive).
    static bool IsAllowedLink(std::string_view url);

    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::Ref<platform::Text> _text;
};

} // namespace stopgo::ui
