/*
 * Binds the held-instance factory to the currency panel. The pointers to members pick the template
 * id and the parent root, and the base reads them only when it has to make a panel.
 */
#include "ui/factories/CurrencyPanelFactory.h"

#include "ui/currency/CurrencyPanel.h"

namespace stopgo::ui {

CurrencyPanelFactory::CurrencyPanelFactory(platform::di::Scope& resolver,
                                           frame::IStaticDataService& staticDataService, UIRootView& uiRoot)
    : HeldInstanceFactory(resolver, staticDataService, uiRoot, "CurrencyPanelFactory",
                          &frame::UIStaticData::CurrencyPanelPrefab, &UIRootView::CurrencyPanelRoot,
                          "CurrencyPanel") {}

CurrencyPanel* CurrencyPanelFactory::GetOrCreateCurrencyPanel() {
    return GetOrCreate();
}

} // namespace stopgo::ui
