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
};

} // namespace stopgo::ui
