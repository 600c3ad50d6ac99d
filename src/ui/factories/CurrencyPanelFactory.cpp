#include "ui/factories/CurrencyPanelFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/ui/RectTransform.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/roots/UIRootView.h"

namespace stopgo::ui {

CurrencyPanelFactory::CurrencyPanelFactory(platform::di::Scope& resolver,
                                           frame::IStaticDataService& staticDataService, UIRootView& uiRoot)
    : _resolver(resolver), _staticDataService(staticDataService), _uiRoot(uiRoot) {}

CurrencyPanel* CurrencyPanelFactory::GetOrCreateCurrencyPanel() {
    if (auto* held = _currencyPanel.Get()) {
        return held;
    }
    auto* currencyPanel = TemplateInstance::Make<CurrencyPanel>(
        "CurrencyPanelFactory", _staticDataService.UIStaticData().CurrencyPanelPrefab,
        &_uiRoot.CurrencyPanelRoot().GetTransform(), &_resolver, "CurrencyPanel", _reported);
    _currencyPanel = platform::Ref<CurrencyPanel>(currencyPanel);
    return currencyPanel;
}

} // namespace stopgo::ui
