#pragma once

#include "types/EPopupType.h"

#include <functional>

namespace stopgo::features {

// Popups that offer the player something to play, as the prompts reach them: the UI layer implements
// it over its popups.
class IOfferPopups {
public:
    virtual ~IOfferPopups() = default;
    // Opens the popup; onClosed runs once when it has closed, with whether the player took the offer.
    // False, and onClosed never runs, when the popup cannot be shown.
    virtual bool ShowOffer(types::EPopupType type, std::function<void(bool accepted)> onClosed) = 0;
};

} // namespace stopgo::features
