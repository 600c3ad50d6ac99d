/*
 * Fills the platform's template registry, pairing each id with the function that builds the
 * object. The functions are passed on, not called here. Ids come from UITemplates for screens and
 * the popup, and from a constant for the pooled text.
 */
#include "ui/screens/ScreenTemplates.h"

#include "platform/scene/Templates.h"
#include "ui/composition/UITemplates.h"
#include "ui/popups/SkinRewardPopupTemplate.h"
#include "ui/screens/complete/LevelCompleteScreenTemplate.h"
#include "ui/screens/dailymissions/DailyMissionsScreenTemplate.h"
#include "ui/screens/dailyrewards/DailyRewardsScreenTemplate.h"
#include "ui/screens/failed/LevelFailedScreenTemplate.h"
#include "ui/screens/ingame/InGameScreenTemplate.h"
#include "ui/screens/ingame/PopupTextTemplate.h"
#include "ui/screens/lobby/LobbyScreenTemplate.h"
#include "ui/screens/lobby/MapScreenTemplate.h"
#include "ui/screens/speciallevels/SpecialLevelsScreenTemplate.h"
#include "ui/screens/skinshop/SkinShopScreenTemplate.h"

namespace stopgo::ui {

void ScreenTemplates::RegisterAll() {
    using platform::Templates;
    using types::EScreenType;
    // The id is derived from the enum value, so a lookup must go through the same ScreenId mapping
    // to find its template.
    Templates::Register(UITemplates::ScreenId(EScreenType::LobbyScreen), LobbyScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::MapScreen), MapScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::InGameScreen), InGameScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::LevelCompleteScreen),
                        LevelCompleteScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::LevelFailedScreen),
                        LevelFailedScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::SpecialLevelsScreen),
                        SpecialLevelsScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::DailyRewardsScreen),
                        DailyRewardsScreenTemplate::Build);
    Templates::Register(UITemplates::ScreenId(EScreenType::DailyMissionsScreen),
                        DailyMissionsScreenTemplate::Build);
    // This one has no enum value behind it; code that spawns the text has to use the same
    // kPopupText constant.
    Templates::Register(kPopupText, PopupTextTemplate::Build);
    // The skin shop does its own registering, because it has a pooled cell to register besides its
    // screen.
    SkinShopScreenTemplate::Register();
    // Popups get their ids from PopupId and their own enum, separate from the screens' mapping.
    Templates::Register(UITemplates::PopupId(types::EPopupType::SkinRewardPopup),
                        SkinRewardPopupTemplate::Build);
}

} // namespace stopgo::ui
