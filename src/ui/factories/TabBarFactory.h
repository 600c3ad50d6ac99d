#pragma once

#include "ui/factories/HeldInstanceFactory.h"

namespace stopgo::ui {

class TabBarView;

// Makes the one tab bar under the tab bar's root (see HeldInstanceFactory).
class TabBarFactory final : public HeldInstanceFactory<TabBarView> {
public:
    TabBarFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                  UIRootView& uiRoot);

    // Null, with one error line, when the template is missing.
    TabBarView* GetOrCreateTabBar();
};

} // namespace stopgo::ui
