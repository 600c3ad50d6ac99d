#include "ui/popups/OfferPopups.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "ui/popups/speciallevels/SpecialLevelPopup.h"
#include "ui/service/UIService.h"

#include <memory>
#include <utility>

namespace stopgo::ui {

OfferPopups::OfferPopups(UIService& uiService) : _uiService(uiService) {}

bool OfferPopups::ShowOffer(types::EPopupType type, std::function<void(bool accepted)> onClosed) {
    // The popup is known only once it exists; the close action reads it through a handle filled in
    // right after, and runs no earlier than the end of its fade-out.
    auto popupRef = std::make_shared<platform::Ref<SpecialLevelPopup>>();
    BasePopup* popup = _uiService.ShowPopupAndGet(type, [popupRef, onClosed = std::move(onClosed)] {
        const SpecialLevelPopup* offer = popupRef->Get();
        onClosed(offer != nullptr && offer->PlayClicked());
    });
    if (popup == nullptr) {
        return false;
    }
    auto* offer = dynamic_cast<SpecialLevelPopup*>(popup);
    if (offer == nullptr) {
        platform::Log::Error("[OfferPopups] " + std::string(types::NameOf(type)) +
                             " offers nothing to play; it counts as not taken");
    }
    *popupRef = platform::Ref<SpecialLevelPopup>(offer);
    return true;
}

} // namespace stopgo::ui
