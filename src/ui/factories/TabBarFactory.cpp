#include "ui/factories/TabBarFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/ui/RectTransform.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/roots/UIRootView.h"
#include "ui/tabbar/TabBarView.h"

namespace stopgo::ui {

TabBarFactory::TabBarFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                             UIRootView& uiRoot)
    : _resolver(resolver), _staticDataService(staticDataService), _uiRoot(uiRoot) {}

TabBarView* TabBarFactory::GetOrCreateTabBar() {
    if (auto* held = _tabBar.Get()) {
        return held;
    }
    auto* tabBar = TemplateInstance::Make<TabBarView>(
        "TabBarFactory", _staticDataService.UIStaticData().TabBarPrefab, &_uiRoot.TabBarRoot().GetTransform(),
        &_resolver, "TabBar", _reported);
    _tabBar = platform::Ref<TabBarView>(tabBar);
    return tabBar;
}

} // namespace stopgo::ui
