/*
 * Ties the shared offer behaviour of OfferPrompt to the challenge-level popup; its order of 30
 * puts it after the bonus level.
 */
#include "features/prompts/ChallengeLevelPrompt.h"

#include "frame/state/GameValues.h"

namespace stopgo::features {

ChallengeLevelPrompt::ChallengeLevelPrompt(IOfferPopups& offerPopups)
    : OfferPrompt(offerPopups, types::EPopupType::ChallengeLevelPopup, kOrder) {}

bool ChallengeLevelPrompt::ShouldShow() const { return frame::Data::GameValues::ShowNewChallengeLevel(); }

} // namespace stopgo::features
