/*
 * Refreshes the panels each time the screen opens, skipping null references, then clears both
 * "new" flags, so opening the screen is enough to mark the news as seen, whether or not a level is
 * played.
 */
#include "ui/screens/speciallevels/SpecialLevelsScreen.h"

#include "frame/state/GameValues.h"
#include "ui/screens/speciallevels/SpecialLevelsPanel.h"

#include <utility>

namespace stopgo::ui {

SpecialLevelsScreen::SpecialLevelsScreen(std::vector<platform::Ref<SpecialLevelsPanel>> specialLevelsPanels)
    : _specialLevelsPanels(std::move(specialLevelsPanels)) {}

void SpecialLevelsScreen::Show() {
    BaseScreen::Show();
    for (const auto& panel : _specialLevelsPanels) {
        if (auto* live = panel.Get()) {
            live->UpdateView();
        }
    }
    frame::Data::GameValues::SetHasNewSpecialLevels(false);
    frame::Data::GameValues::SetHasNewChallengeLevels(false);
}

} // namespace stopgo::ui
