#pragma once

#include "platform/routine/RoutineRunner.h"

#include <functional>
#include <memory>
#include <string_view>

namespace stopgo::frame {

class IAdMediationConsent;
class IAdsService;
class IAnalyticsService;
class IInternetCheckingService;
class ILocalNotificationService;
class IPlatformAuthService;
class ISaveLoadCoordinator;
class ISDKLoader;
class ISDKLoaderFactory;
class IStaticDataService;
class IUserConsentManager;

// Runs the application's ordered, asynchronous start-up once per process: static data,
// connectivity, platform sign-in, save synchronisation, analytics, ads, notifications, the consent
// flow, the SDKs and the wait for remote configuration. Each wait tests its condition at once and
// then once per frame; only the remote-configuration wait has a time-out (6 s of real time). A step
// that throws ends the sequence there (the routine logs it); nothing retries.
class ApplicationInitializer {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr double kRemoteConfigWaitSeconds = 6.0;

    ApplicationInitializer(IStaticDataService& staticDataService,
                           IInternetCheckingService& internetCheckingService,
                           IAnalyticsService& analyticsService, IAdsService& adsService,
                           IPlatformAuthService& authService, ISaveLoadCoordinator& saveLoadCoordinator,
                           ILocalNotificationService& localNotificationService,
                           IUserConsentManager& consentManager, IAdMediationConsent& adMediationConsent,
                           ISDKLoaderFactory& sdkLoaderFactory);
    ~ApplicationInitializer();
    ApplicationInitializer(const ApplicationInitializer&) = delete;
    ApplicationInitializer& operator=(const ApplicationInitializer&) = delete;

    // Once initialised, calls onInitialized at once and touches nothing else. Otherwise keeps it,
    // sets the frame-rate target to 60 and starts the sequence, which calls it at its end. A second
    // call while the sequence runs only replaces the kept callback.
    void Init(std::function<void()> onInitialized);

    // False until the sequence has run to its end; never reset.
    bool IsInitialized() const { return _isInitialized; }
    // What the sequence waits for now ("save synchronisation", ...); empty when it is not waiting.
    std::string_view Waiting() const { return _waiting; }

private:
    platform::Routine RunSequence();

    IStaticDataService& _staticDataService;
    IInternetCheckingService& _internetCheckingService;
    IAnalyticsService& _analyticsService;
    IAdsService& _adsService;
    IPlatformAuthService& _authService;
    ISaveLoadCoordinator& _saveLoadCoordinator;
    ILocalNotificationService& _localNotificationService;
    IUserConsentManager& _consentManager;
    IAdMediationConsent& _adMediationConsent;
    ISDKLoaderFactory& _sdkLoaderFactory;

    bool _isInitialized = false;
    bool _isStarted = false;
    std::string_view _waiting;
    std::function<void()> _onInitialized;
    bool _isSignInFinished = false;
    bool _isSynchronizationFinished = false;
    bool _isConsentFlowFinished = false;
    std::unique_ptr<ISDKLoader> _sdkLoader; // its loading runs on for the rest of the run
    platform::RoutineRunner _routines{"ApplicationInitializer"}; // last: stops the sequence first
};

} // namespace stopgo::frame
