#pragma once

#include "ui/factories/HeldInstanceFactory.h"

namespace stopgo::ui {

class CurrencyPanel;

// Makes the one currency panel under its root (see HeldInstanceFactory).
class CurrencyPanelFactory final : public HeldInstanceFactory<CurrencyPanel> {
public:
    CurrencyPanelFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                         UIRootView& uiRoot);

    // Null, with one error line, when the template is missing.
    CurrencyPanel* GetOrCreateCurrencyPanel();
};

} // namespace stopgo::ui
