#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class CurrencyPanel;
class UIRootView;

// Makes the one currency panel under its root, through the container, the first time it is asked
// for (again if the held one was destroyed).
class CurrencyPanelFactory {
public:
    CurrencyPanelFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                         UIRootView& uiRoot);

    // Null, with one error line, when the template is missing.
    CurrencyPanel* GetOrCreateCurrencyPanel();

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
    platform::Ref<CurrencyPanel> _currencyPanel;
    bool _reported = false;
};

} // namespace stopgo::ui
