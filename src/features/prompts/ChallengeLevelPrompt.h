#pragma once

#include "features/prompts/OfferPrompt.h"

namespace stopgo::features {

// Offers a newly unlocked challenge level, once (its popup clears GameValues::ShowNewChallengeLevel).
class ChallengeLevelPrompt final : public OfferPrompt {
public:
    static constexpr int kOrder = 30;
    explicit ChallengeLevelPrompt(IOfferPopups& offerPopups);
    bool ShouldShow() const override;
};

} // namespace stopgo::features
