#pragma once

#include "ui/popups/speciallevels/SpecialLevelPopup.h"

namespace stopgo::ui {

// The new challenge level's popup.
class ChallengeLevelPopup final : public SpecialLevelPopup {
public:
    using SpecialLevelPopup::SpecialLevelPopup;

protected:
    void ClearAnnouncement() override;
    void LoadLevel() override;
    // A challenge needs the scene's challenge manager to run.
    bool CanPlay() const override;
};

} // namespace stopgo::ui
