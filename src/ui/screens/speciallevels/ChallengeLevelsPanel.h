#pragma once

#include "ui/screens/speciallevels/SpecialLevelsPanel.h"

namespace stopgo::features {
class ChallengeLevelsService;
}

namespace stopgo::ui {

// The challenge levels' panel: how many wait to be played, or when the next one unlocks. Until the
// game scene can run a challenge level the button stays off and says so.
class ChallengeLevelsPanel final : public SpecialLevelsPanel {
public:
    static constexpr Texts kTexts{"AVAILABLE {0}<br>CHALLENGE LEVEL", "AVAILABLE {0}<br>CHALLENGE LEVELS",
                                  "ALL CHALLENGE<br>LEVELS COMPLETE", "AVAILABLE AFTER<br>LEVEL {0}",
                                  "MORE CHALLENGES<br>COMING SOON", "CHALLENGES ARE<br>NOT AVAILABLE YET"};

    using SpecialLevelsPanel::SpecialLevelsPanel;

    void Construct(features::ChallengeLevelsService& challengeLevelsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void UpdateView() override;
    void PlayChallengeLevel();

protected:
    void OnPlay() override { PlayChallengeLevel(); }

private:
    features::ChallengeLevelsService* _challengeLevelsService = nullptr;
};

} // namespace stopgo::ui
