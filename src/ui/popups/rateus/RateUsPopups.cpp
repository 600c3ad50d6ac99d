#include "ui/popups/rateus/RateUsPopups.h"

#include "ui/popups/rateus/RateUsPopup.h"
#include "ui/service/UIService.h"

#include <utility>

namespace stopgo::ui {

RateUsPopups::RateUsPopups(UIService& uiService) : _uiService(uiService) {}

void RateUsPopups::ShowRateUsPopup(const std::string& reason, std::function<void()> onClose) {
    // The reason is read only when the popup closes, so it may follow the opening.
    if (auto* popup = dynamic_cast<RateUsPopup*>(
            _uiService.ShowPopupAndGet(types::EPopupType::RateUsPopup, std::move(onClose)))) {
        popup->SetReason(reason);
    }
}

} // namespace stopgo::ui
