/*
 * Decides whether a tap lands on a link and whether that link may leave the game. A click asks the
 * text for the link under the pointer, passes it through IsAllowedLink and hands it to the device;
 * a tap beside a link ends quietly, while a refused link is logged.
 */
#include "ui/widgets/OpenHyperlinks.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

#include <array>
#include <cctype>
#include <string>

namespace stopgo::ui {

using namespace platform;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

OpenHyperlinks::OpenHyperlinks(Text& text) : _text(text) {}

bool OpenHyperlinks::IsAllowedLink(std::string_view url) {
    const std::array<std::string_view, 3> prefixes{"https://", "http://", "market://"};
    for (const std::string_view prefix : prefixes) {
        if (StartsWithNoCase(url, prefix)) {
            const std::string_view rest = url.substr(prefix.size());
            // Something to open, and no control characters or spaces that an opener may split on.
            if (rest.empty()) {
                return false;
            }
            for (const char c : rest) {
                const auto u = static_cast<unsigned char>(c);
                // The comparison needs the unsigned value: as a negative signed char, a UTF-8 byte
                // from 0x80 up would count as a control character.
                if (u <= 0x20 || u == 0x7f) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

void OpenHyperlinks::OnPointerClick(PointerEventData& eventData) {
    auto* text = _text.Get();
    const std::string* link = text ? text->LinkAtScreenPoint(eventData.position) : nullptr;
    if (!link) {
        return;
    }
    if (!IsAllowedLink(*link)) {
        Log::Warning("[OpenHyperlinks] a link that is not a web or store page is not opened: " + *link);
        return;
    }
    Device::OpenUrl(*link);
}

} // namespace stopgo::ui
