/*
 * Ties the shared offer behaviour of OfferPrompt to the bonus-level popup, with a saved flag as
 * its condition.
 */
#include "features/prompts/BonusLevelPrompt.h"

#include "frame/state/GameValues.h"

namespace stopgo::features {

BonusLevelPrompt::BonusLevelPrompt(IOfferPopups& offerPopups)
    : OfferPrompt(offerPopups, types::EPopupType::BonusLevelPopup, kOrder) {}

bool BonusLevelPrompt::ShouldShow() const { return frame::Data::GameValues::ShowNewBonusLevel(); }

} // namespace stopgo::features
