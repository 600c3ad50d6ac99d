#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::ui {

class CoinsCounter;

// The top panel with the coin balance; UIService shows it with the screens that want it.
class CurrencyPanel final : public platform::Component {
public:
    explicit CurrencyPanel(CoinsCounter& coinsCounter);

    // The counter the coin flight flies to; null once destroyed.
    CoinsCounter* GetCoinsCounter() const;

    void Show();
    void Hide();

private:
    platform::Ref<CoinsCounter> _coinsCounter;
};

} // namespace stopgo::ui
