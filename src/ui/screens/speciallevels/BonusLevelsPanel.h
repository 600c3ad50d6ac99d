/*
 * Adapts the shared SpecialLevelsPanel to bonus levels by supplying its texts, its status and its
 * play action, and leaves the display to the base class.
 */
#pragma once

#include "ui/screens/speciallevels/SpecialLevelsPanel.h"

namespace stopgo::features {
class BonusLevelsService;
}

namespace stopgo::ui {

// The bonus levels' panel: how many wait to be played, or when the next one unlocks.
class BonusLevelsPanel final : public SpecialLevelsPanel {
public:
    // The first two differ only in singular and plural; {0} marks where a number goes.
    static constexpr Texts kTexts{"AVAILABLE {0}<br>BONUS LEVEL", "AVAILABLE {0}<br>BONUS LEVELS",
                                  "ALL BONUS<br>LEVELS COMPLETE", "AVAILABLE AFTER<br>LEVEL {0}",
                                  "MORE BONUS LEVELS<br>COMING SOON", "BONUS LEVELS<br>COMING SOON"};

    using SpecialLevelsPanel::SpecialLevelsPanel;

    void Construct(features::BonusLevelsService& bonusLevelsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void UpdateView() override;
    void PlayNextBonusLevel();

protected:
    void OnPlay() override { PlayNextBonusLevel(); }

private:
    // Not owned, and null until Construct runs.
    features::BonusLevelsService* _bonusLevelsService = nullptr;
};

} // namespace stopgo::ui
