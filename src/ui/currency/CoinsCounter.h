#pragma once

#include "ui/currency/CurrencyCounter.h"

namespace stopgo::ui {

// The coin balance (GameValues.Coins), following Hub.CoinsValueChanged.
class CoinsCounter final : public CurrencyCounter {
public:
    using CurrencyCounter::CurrencyCounter;

protected:
    toolkit::SignalsFramework::Signal<int>& ValueChanged() const override;
    int CurrentValue() const override;
};

} // namespace stopgo::ui
