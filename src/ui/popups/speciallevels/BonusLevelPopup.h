#pragma once

#include "ui/popups/speciallevels/SpecialLevelPopup.h"

namespace stopgo::ui {

// The new bonus level's popup.
class BonusLevelPopup final : public SpecialLevelPopup {
public:
    using SpecialLevelPopup::SpecialLevelPopup;

protected:
    void ClearAnnouncement() override;
    void LoadLevel() override;
};

} // namespace stopgo::ui
