#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::ui {

// What the UI layer adds to the two scopes, in the places the game's composition lists them. The
// root scope must already hold IStaticDataService (and TimeService for the waiting screen).
class UIComposition {
public:
    // Root scope, third: LoadingOverlayFactory, then LoadingOverlayService as ILoadingOverlayService.
    static void RegisterLoadingOverlay(platform::di::Scope& root);
    // Root scope, fourth: WaitingScreenFactory, WaitingScreenService as IWaitingScreenService, then
    // InternetCheckingService as IInternetCheckingService.
    static void RegisterConnectivity(platform::di::Scope& root);
    // Root scope, with the save services: SaveConflictOverlayFactory, then SaveConflictOverlayService
    // as ISaveConflictOverlayService (before the save coordinator that asks it).
    static void RegisterSaveConflictOverlay(platform::di::Scope& root);

    // Game scope, first: builds the scene's UIRootView in the active scene and registers it, then
    // ScreensFactory, PopupsFactory, TabBarFactory, CurrencyPanelFactory, UIService (also as
    // IUIService) and CoinsFlightAnimator (also as CurrencyFlightAnimator).
    static void ConfigureGameScope(platform::di::Scope& game);
};

} // namespace stopgo::ui
