#pragma once

#include "types/EPopupType.h"
#include "types/EScreenType.h"

#include <string>

namespace stopgo::ui {

// The UI templates this layer builds, under the ids the packaged UI static data names, and the
// registration point of the screens and popups built elsewhere.
class UITemplates {
public:
    static constexpr const char* kLoadingOverlay = "UI/Overlays/LoadingOverlay";
    static constexpr const char* kSaveConflictOverlay = "UI/Overlays/SaveConflictOverlay";
    static constexpr const char* kWaitingScreen = "UI/Overlays/WaitingScreen";
    static constexpr const char* kTabBar = "UI/TabBar";
    static constexpr const char* kCurrencyPanel = "UI/CurrencyPanel";
    static constexpr const char* kFlyingCoin = "UI/FlyingCoin";

    // Registers the overlays, the tab bar, the currency panel and the flying coin (again after the
    // class-level reset, which clears the template registry).
    static void RegisterAll();

    // The id the packaged static data gives a screen's or popup's template: "UI/Screens/LobbyScreen",
    // "UI/Popups/SettingsPopup". A screen's template fills its root with a BaseScreen subclass:
    //     platform::Templates::Register(UITemplates::ScreenId(EScreenType::LobbyScreen), BuildLobby);
    static std::string ScreenId(types::EScreenType type);
    static std::string PopupId(types::EPopupType type);
};

} // namespace stopgo::ui
