/*
 * Switches the whole panel object on and off, and hands out its coin counter through a Ref, so a
 * destroyed counter reads as null.
 */
#include "ui/currency/CurrencyPanel.h"

#include "platform/scene/GameObject.h"
#include "ui/currency/CoinsCounter.h"

namespace stopgo::ui {

void CurrencyPanel::Show() {
    GetGameObject().SetActive(true);
}

void CurrencyPanel::Hide() {
    GetGameObject().SetActive(false);
}

CurrencyPanel::CurrencyPanel(CoinsCounter& coinsCounter) : _coinsCounter(coinsCounter) {}

CoinsCounter* CurrencyPanel::GetCoinsCounter() const {
    return _coinsCounter.Get();
}

} // namespace stopgo::ui
