/*
 * Ties popup types to the functions that build them, so that a popup can be made from its type
 * alone. The bonus and challenge popups share one template class but have separate builders.
 */
#include "ui/popups/PopupTemplates.h"

#include "platform/scene/Templates.h"
#include "ui/composition/UITemplates.h"
#include "ui/popups/rateus/RateUsPopupTemplate.h"
#include "ui/popups/settings/SettingsPopupTemplate.h"
#include "ui/popups/speciallevels/SpecialLevelPopupTemplates.h"

namespace stopgo::ui {

void PopupTemplates::RegisterAll() {
    using platform::Templates;
    using types::EPopupType;
    // The builders are passed as functions and not called here, so registering them lays out no
    // popup.
    Templates::Register(UITemplates::PopupId(EPopupType::BonusLevelPopup),
                        SpecialLevelPopupTemplates::BuildBonusLevelPopup);
    Templates::Register(UITemplates::PopupId(EPopupType::ChallengeLevelPopup),
                        SpecialLevelPopupTemplates::BuildChallengeLevelPopup);
    Templates::Register(UITemplates::PopupId(EPopupType::RateUsPopup), RateUsPopupTemplate::Build);
    Templates::Register(UITemplates::PopupId(EPopupType::SettingsPopup), SettingsPopupTemplate::Build);
}

} // namespace stopgo::ui
