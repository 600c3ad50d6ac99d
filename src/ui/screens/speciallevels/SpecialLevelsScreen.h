#pragma once

#include "platform/scene/Object.h"
#include "ui/base/BaseScreen.h"

#include <vector>

namespace stopgo::ui {

class SpecialLevelsPanel;

// The SPECIAL tab: a panel for bonus levels and one for challenge levels. Opening it refreshes the
// panels and switches the tab bar's badge off.
class SpecialLevelsScreen final : public BaseScreen {
public:
    explicit SpecialLevelsScreen(std::vector<platform::Ref<SpecialLevelsPanel>> specialLevelsPanels);

    bool ShowTabBar() const override { return true; }
    void Show() override;

private:
    std::vector<platform::Ref<SpecialLevelsPanel>> _specialLevelsPanels;
};

} // namespace stopgo::ui
