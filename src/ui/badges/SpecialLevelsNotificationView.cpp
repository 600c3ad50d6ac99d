/*
 * Answers from GameValues: no badge until data exists, then either kind of new level is enough.
 */
#include "ui/badges/SpecialLevelsNotificationView.h"

#include "frame/state/GameValues.h"

namespace stopgo::ui {

bool SpecialLevelsNotificationView::CheckState() const {
    using frame::Data::GameValues;
    return GameValues::HasData() &&
           (GameValues::HasNewSpecialLevels() || GameValues::HasNewChallengeLevels());
}

} // namespace stopgo::ui
