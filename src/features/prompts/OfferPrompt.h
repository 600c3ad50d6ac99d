#pragma once

#include "features/prompts/IPrompt.h"
#include "types/EPopupType.h"

namespace stopgo::features {

class IOfferPopups;

// A prompt that shows an offer popup while a saved flag says something new waits, and ends the series
// when the player takes the offer. The bonus and challenge prompts are two of these.
class OfferPrompt : public IPrompt {
public:
    OfferPrompt(IOfferPopups& offerPopups, types::EPopupType popupType, int order);

    int Order() const override { return _order; }
    bool InterruptQueue() const override { return _interruptQueue; }
    void Show(std::function<void()> onClose) override;

private:
    IOfferPopups& _offerPopups;
    types::EPopupType _popupType;
    int _order;
    bool _interruptQueue = false;
};

} // namespace stopgo::features
