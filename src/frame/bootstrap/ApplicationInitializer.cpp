/*
 * Runs the start-up as a single coroutine that is resumed frame by frame. Init decides by two
 * flags whether to answer at once, swap the kept callback or start the sequence. The sign-in,
 * synchronisation and consent steps share one pattern: clear a flag, start the service with a
 * callback that sets it, then yield until it is set. Those callbacks capture this, so the object
 * has to stay alive for as long as they can arrive.
 */
#include "frame/bootstrap/ApplicationInitializer.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/notifications/ILocalNotificationService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/saveload/ISaveLoadCoordinator.h"
#include "frame/services/IAdMediationConsent.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IAnalyticsService.h"
#include "frame/services/ISDKLoader.h"
#include "frame/services/ISDKLoaderFactory.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <utility>

namespace stopgo::frame {

ApplicationInitializer::ApplicationInitializer(
    IStaticDataService& staticDataService, IInternetCheckingService& internetCheckingService,
    IAnalyticsService& analyticsService, IAdsService& adsService, IPlatformAuthService& authService,
    ISaveLoadCoordinator& saveLoadCoordinator, ILocalNotificationService& localNotificationService,
    IUserConsentManager& consentManager, IAdMediationConsent& adMediationConsent,
    ISDKLoaderFactory& sdkLoaderFactory)
    : _staticDataService(staticDataService), _internetCheckingService(internetCheckingService),
      _analyticsService(analyticsService), _adsService(adsService), _authService(authService),
      _saveLoadCoordinator(saveLoadCoordinator), _localNotificationService(localNotificationService),
      _consentManager(consentManager), _adMediationConsent(adMediationConsent),
      _sdkLoaderFactory(sdkLoaderFactory) {}

// Defined here, where ISDKLoader is a complete type; the unique_ptr member could not delete it
// from the header's forward declaration.
ApplicationInitializer::~ApplicationInitializer() = default;

void ApplicationInitializer::Init(std::function<void()> onInitialized) {
    if (_isInitialized) {
        if (onInitialized) {
            onInitialized();
        }
        return;
    }
    // Stored before the started check, so that a call made during the sequence also leaves its
    // callback for the end. The one it replaces is never called.
    _onInitialized = std::move(onInitialized);
    if (_isStarted) {
        // Running two sequences side by side would sign in and synchronise twice.
        platform::Log::Warning(
            "[ApplicationInitializer] Init while the start-up runs: only the callback is replaced");
        return;
    }
    _isStarted = true;
    platform::Time::SetTargetFrameRate(kTargetFrameRate);
    _routines.Start(RunSequence());
}

platform::Routine ApplicationInitializer::RunSequence() {
    using platform::NextFrame;

    _staticDataService.Load();
    _internetCheckingService.StartChecking();

    _waiting = "platform sign-in";
    // Cleared before the call in case the callback runs before Authenticate returns; clearing it
    // afterwards would erase the signal and the loop would never end.
    _isSignInFinished = false;
    _authService.Authenticate([this] { _isSignInFinished = true; });
    while (!_isSignInFinished) {
        co_await NextFrame{};
    }

    _waiting = "save synchronisation";
    _isSynchronizationFinished = false;
    _saveLoadCoordinator.Synchronize([this] { _isSynchronizationFinished = true; });
    while (!_isSynchronizationFinished) {
        co_await NextFrame{};
    }

    // These three are started without being waited for, and only after the save synchronisation
    // has reported its end.
    _analyticsService.Init();
    _adsService.Init();
    _localNotificationService.Init();

    _waiting = "consent flow";
    _isConsentFlowFinished = false;
    _consentManager.StartFlow(
        [this] {
            // The consent values are passed on before the flag is set, so the SDK loader below is
            // not created until ad mediation has them.
            _adMediationConsent.SetHasUserConsent(_consentManager.GdprConsent());
            _adMediationConsent.SetDoNotSell(false);
            _isConsentFlowFinished = true;
        },
        /*isGpp=*/false);
    while (!_isConsentFlowFinished) {
        co_await NextFrame{};
    }

    _sdkLoader = _sdkLoaderFactory.Create(_staticDataService);
    if (_sdkLoader) {
        _sdkLoader->Load();
    } else {
        platform::Log::Error(
            "[ApplicationInitializer] no SDK loader was made; waiting for remote configuration anyway");
    }

    // Values read before the fetch ends are the defaults, so the game starts anyway after 6 s.
    _waiting = "remote configuration";
    // The clock starts here, so time spent on sign-in, synchronisation or consent does not use up
    // the 6 seconds.
    const double waitStart = platform::Time::RealTimeSinceStartup();
    while (!RemoteConfigFetchState::IsRemoteConfigFetchCompleted() &&
           !RemoteConfigFetchState::IsRemoteConfigFetchFailed() &&
           platform::Time::RealTimeSinceStartup() - waitStart <= kRemoteConfigWaitSeconds) {
        co_await NextFrame{};
    }

    _waiting = {};
    // Set before the callback runs, so an Init call made from inside it is answered at once.
    _isInitialized = true;
    // The exchange empties the member before the call, so the callback cannot run twice and
    // whatever it captured is released afterwards.
    if (auto callback = std::exchange(_onInitialized, nullptr)) {
        callback();
    }
}

} // namespace stopgo::frame
