#pragma once

#include "ui/coinflight/CurrencyFlightAnimator.h"

namespace stopgo::ui {

// The coin flight to the currency panel's coin counter (the panel is made if it does not exist yet),
// with the UI static data's coin-flight settings.
class CoinsFlightAnimator final : public CurrencyFlightAnimator {
public:
    using CurrencyFlightAnimator::CurrencyFlightAnimator;

protected:
    const frame::CurrencyFlightSettings& Settings() const override;
    CurrencyCounter* Counter() override;
};

} // namespace stopgo::ui
