#pragma once

#include "frame/staticdata/CurrencyFlightSettings.h"
#include "frame/staticdata/PopupsSettings.h"
#include "frame/staticdata/ScreensSettings.h"

#include <string>

namespace stopgo::frame {

// The UI's templates: screens and popups by type, the overlays, the tab bar and the currency panel
// (template ids), and the coin-flight settings.
struct UIStaticData {
    frame::ScreensSettings ScreensSettings;
    frame::PopupsSettings PopupsSettings;
    std::string LoadingOverlayPrefab;
    std::string SaveConflictOverlayPrefab;
    std::string WaitingScreenPrefab;
    std::string TabBarPrefab;
    std::string CurrencyPanelPrefab;
    CurrencyFlightSettings CoinsFlightSettings;

    bool operator==(const UIStaticData&) const = default;

    template <class V> void Fields(V& v) {
        v("_screensSettings", ScreensSettings);
        v("_popupsSettings", PopupsSettings);
        v("_loadingOverlayPrefab", LoadingOverlayPrefab);
        v("_saveConflictOverlayPrefab", SaveConflictOverlayPrefab);
        v("_waitingScreenPrefab", WaitingScreenPrefab);
        v("_tabBarPrefab", TabBarPrefab);
        v("_currencyPanelPrefab", CurrencyPanelPrefab);
        v("_coinsFlightSettings", CoinsFlightSettings);
    }
};

} // namespace stopgo::frame
