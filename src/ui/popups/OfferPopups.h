#pragma once

#include "features/prompts/IOfferPopups.h"

namespace stopgo::ui {

class UIService;

// Opens offer popups for the prompts through the UI service and reports, when one has closed,
// whether its play button ended it.
class OfferPopups final : public features::IOfferPopups {
public:
    explicit OfferPopups(UIService& uiService);

    bool ShowOffer(types::EPopupType type, std::function<void(bool accepted)> onClosed) override;

private:
    UIService& _uiService;
};

} // namespace stopgo::ui
