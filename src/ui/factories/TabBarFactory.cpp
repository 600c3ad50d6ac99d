/*
 * Binds the held-instance factory to the tab bar: its template field, its root and the object
 * name, with all creation left to the base.
 */
#include "ui/factories/TabBarFactory.h"

#include "ui/tabbar/TabBarView.h"

namespace stopgo::ui {

TabBarFactory::TabBarFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                             UIRootView& uiRoot)
    : HeldInstanceFactory(resolver, staticDataService, uiRoot, "TabBarFactory", &frame::UIStaticData::TabBarPrefab,
                          &UIRootView::TabBarRoot, "TabBar") {}

TabBarView* TabBarFactory::GetOrCreateTabBar() {
    return GetOrCreate();
}

} // namespace stopgo::ui
