/*
 * Ties template ids to the functions that fill a new object, so code that holds just an id, such
 * as a prefab name from the settings, can instantiate it. Screens and popups register through
 * their own lists, called last here.
 */
#include "ui/composition/UITemplates.h"

#include "platform/scene/Templates.h"
#include "ui/coinflight/FlyingCoinTemplate.h"
#include "ui/currency/CurrencyPanelTemplate.h"
#include "ui/overlays/LoadingOverlayTemplate.h"
#include "ui/overlays/SaveConflictOverlayTemplate.h"
#include "ui/overlays/WaitingScreenTemplate.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/screens/ScreenTemplates.h"
#include "ui/tabbar/TabBarTemplate.h"

namespace stopgo::ui {

void UITemplates::RegisterAll() {
    using platform::Templates;
    Templates::Register(kLoadingOverlay, LoadingOverlayTemplate::Build);
    Templates::Register(kSaveConflictOverlay, SaveConflictOverlayTemplate::Build);
    Templates::Register(kWaitingScreen, WaitingScreenTemplate::Build);
    Templates::Register(kTabBar, TabBarTemplate::Build);
    Templates::Register(kCurrencyPanel, CurrencyPanelTemplate::Build);
    Templates::Register(kFlyingCoin, FlyingCoinTemplate::Build);
    ScreenTemplates::RegisterAll();
    PopupTemplates::RegisterAll();
}

std::string UITemplates::ScreenId(types::EScreenType type) {
    // The id follows the name NameOf gives the value, so a changed name changes the id, and the
    // static data must change with it.
    return "UI/Screens/" + std::string(types::NameOf(type));
}

std::string UITemplates::PopupId(types::EPopupType type) {
    return "UI/Popups/" + std::string(types::NameOf(type));
}

} // namespace stopgo::ui
