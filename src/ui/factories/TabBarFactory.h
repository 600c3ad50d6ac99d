#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class TabBarView;
class UIRootView;

// Makes the one tab bar under the tab bar's root, through the container, the first time it is asked
// for (again if the held one was destroyed).
class TabBarFactory {
public:
    TabBarFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                  UIRootView& uiRoot);

    // Null, with one error line, when the template is missing.
    TabBarView* GetOrCreateTabBar();

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
    platform::Ref<TabBarView> _tabBar;
    bool _reported = false;
};

} // namespace stopgo::ui
