#pragma once

#include "features/prompts/OfferPrompt.h"

namespace stopgo::features {

// Offers a newly unlocked bonus level, once (its popup clears GameValues::ShowNewBonusLevel).
class BonusLevelPrompt final : public OfferPrompt {
public:
    static constexpr int kOrder = 20;
    explicit BonusLevelPrompt(IOfferPopups& offerPopups);
    bool ShouldShow() const override;
};

} // namespace stopgo::features
