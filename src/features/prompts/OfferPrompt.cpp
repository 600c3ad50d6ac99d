/*
 * Shows an offer popup and turns its answer into what the series reads through InterruptQueue.
 * Either the popup's close or the failure to open it runs onClose.
 */
#include "features/prompts/OfferPrompt.h"

#include "features/prompts/IOfferPopups.h"

#include <utility>

namespace stopgo::features {

OfferPrompt::OfferPrompt(IOfferPopups& offerPopups, types::EPopupType popupType, int order)
    : _offerPopups(offerPopups), _popupType(popupType), _order(order) {}

void OfferPrompt::Show(std::function<void()> onClose) {
    // The prompt object is reused in later series, so an earlier accepted offer must not count
    // again.
    _interruptQueue = false;
    const bool shown = _offerPopups.ShowOffer(_popupType, [this, onClose](bool accepted) {
        // Must be set before onClose, which reads InterruptQueue to decide whether the series goes
        // on.
        _interruptQueue = accepted;
        onClose();
    });
    if (!shown) {
        onClose(); // no popup: nothing was taken, the series goes on
    }
}

} // namespace stopgo::features
