/*
 * Supplies what the base flight leaves open: the settings, read from static data at each call, and
 * the counter, looked up through UIService each time and null without a panel.
 */
#include "ui/coinflight/CoinsFlightAnimator.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/currency/CoinsCounter.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/service/UIService.h"

namespace stopgo::ui {

const frame::CurrencyFlightSettings& CoinsFlightAnimator::Settings() const {
    return _staticDataService.UIStaticData().CoinsFlightSettings;
}

CurrencyCounter* CoinsFlightAnimator::Counter() {
    auto* panel = _uiService.GetCurrencyPanel();
    return panel ? panel->GetCoinsCounter() : nullptr;
}

} // namespace stopgo::ui
