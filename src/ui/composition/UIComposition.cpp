/*
 * Registers the UI layer's factories and services on a scope as creation functions. Each function
 * resolves its constructor arguments from the scope it is given, so those must be available there
 * when it runs. The overlays and the connectivity services go into the root scope; the scene's
 * root view, the screen and panel factories, UIService and what is built on it go into the game
 * scope. Services are also registered under an interface or base type through As, so other layers
 * can resolve them without naming the UI class.
 */
#include "ui/composition/UIComposition.h"

#include "frame/connectivity/InternetCheckingService.h"
#include "frame/connectivity/TimeService.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/di/Scope.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/factories/CurrencyPanelFactory.h"
#include "ui/factories/PopupsFactory.h"
#include "ui/factories/ScreensFactory.h"
#include "ui/factories/TabBarFactory.h"
#include "ui/overlays/LoadingOverlayFactory.h"
#include "ui/overlays/LoadingOverlayService.h"
#include "ui/overlays/SaveConflictOverlayFactory.h"
#include "ui/overlays/SaveConflictOverlayService.h"
#include "ui/overlays/WaitingScreenFactory.h"
#include "ui/overlays/WaitingScreenService.h"
#include "ui/popups/OfferPopups.h"
#include "ui/popups/rateus/RateUsPopups.h"
#include "ui/roots/UIRootView.h"
#include "ui/service/UIService.h"

#include <memory>

namespace stopgo::ui {

using platform::di::Scope;

namespace {
// The scope a factory resolves with is its own registration's scope: templates built through it see
// that scope's services.
template <class Factory> void RegisterTemplateFactory(Scope& scope) {
    // Fits a factory whose constructor takes a scope and the static data. The overlay factories
    // use it and so need no UIRootView, which is registered in the game scope.
    scope.Register<Factory>(
        [](Scope& s) { return std::make_unique<Factory>(s, s.Resolve<frame::IStaticDataService>()); });
}

template <class Factory> void RegisterUIFactory(Scope& scope) {
    // Differs from the template above by the UIRootView argument, so the scope must be able to
    // resolve one.
    scope.Register<Factory>([](Scope& s) {
        return std::make_unique<Factory>(s, s.Resolve<frame::IStaticDataService>(), s.Resolve<UIRootView>());
    });
}
} // namespace

void UIComposition::RegisterLoadingOverlay(Scope& root) {
    RegisterTemplateFactory<LoadingOverlayFactory>(root);
    root.Register<LoadingOverlayService>([](Scope& s) {
            return std::make_unique<LoadingOverlayService>(s.Resolve<LoadingOverlayFactory>());
        })
        .As<frame::ILoadingOverlayService>();
}

void UIComposition::RegisterConnectivity(Scope& root) {
    RegisterTemplateFactory<WaitingScreenFactory>(root);
    root.Register<WaitingScreenService>([](Scope& s) {
            return std::make_unique<WaitingScreenService>(s.Resolve<WaitingScreenFactory>(),
                                                          s.Resolve<frame::TimeService>());
        })
        .As<frame::IWaitingScreenService>();
    // Asks for the waiting screen by its interface, which the registration just above provides;
    // the service itself is a frame class and knows nothing of the UI type behind it.
    root.Register<frame::InternetCheckingService>([](Scope& s) {
            return std::make_unique<frame::InternetCheckingService>(
                s.Resolve<frame::IWaitingScreenService>());
        })
        .As<frame::IInternetCheckingService>();
}

void UIComposition::RegisterSaveConflictOverlay(Scope& root) {
    RegisterTemplateFactory<SaveConflictOverlayFactory>(root);
    root.Register<SaveConflictOverlayService>([](Scope& s) {
            return std::make_unique<SaveConflictOverlayService>(s.Resolve<SaveConflictOverlayFactory>());
        })
        .As<frame::ISaveConflictOverlayService>();
}

void UIComposition::ConfigureGameScope(Scope& game) {
    // An instance, not a creation function: the view is built right here, while the scope is being
    // configured, so the scene it belongs to must already be active.
    game.RegisterInstance<UIRootView>(UIRootView::Create());
    RegisterUIFactory<ScreensFactory>(game);
    RegisterUIFactory<PopupsFactory>(game);
    RegisterUIFactory<TabBarFactory>(game);
    RegisterUIFactory<CurrencyPanelFactory>(game);
    // Gathers the four factories registered above; the coin flight and both popup services below
    // take UIService by its concrete type.
    game.Register<UIService>([](Scope& s) {
            return std::make_unique<UIService>(s.Resolve<ScreensFactory>(), s.Resolve<PopupsFactory>(),
                                               s.Resolve<TabBarFactory>(), s.Resolve<CurrencyPanelFactory>());
        })
        .As<frame::IUIService>();
    // Also resolvable as CurrencyFlightAnimator, so a caller can play a flight without naming the
    // currency.
    game.Register<CoinsFlightAnimator>([](Scope& s) {
            return std::make_unique<CoinsFlightAnimator>(s.Resolve<UIRootView>(), s.Resolve<UIService>(),
                                                         s.Resolve<frame::IStaticDataService>());
        })
        .As<CurrencyFlightAnimator>();
    // Registered under a features interface, as is RateUsPopups below, which keeps features code
    // independent of UI classes.
    game.Register<OfferPopups>([](Scope& s) { return std::make_unique<OfferPopups>(s.Resolve<UIService>()); })
        .As<features::IOfferPopups>();
    game.Register<RateUsPopups>([](Scope& s) { return std::make_unique<RateUsPopups>(s.Resolve<UIService>()); })
        .As<features::IRateUsPopup>();
}

} // namespace stopgo::ui
