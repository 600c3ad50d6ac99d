/*
 * Runs interstitial, rewarded, banner and medium-rectangle ads through the mediation SDK, with
 * header bids feeding some of the loads. Init subscribes to the Hub and starts the frame update;
 * the SDK's initialized callback then registers the ad callbacks and opens the service. A
 * fullscreen ad goes round a loop of load, show, end and next load, where the end is a callback or
 * a time-out and failed loads are retried from Update. The playing flags and on-screen fields are
 * shared by these steps, so an ending clears them before it requests the next ad.
 */
#include "integration/ads/AdsService.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/AdsIdentifiers.h"
#include "integration/sdkloading/SDKLoader.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/sdk/ads/IAdMediationSdk.h"
#include "platform/sdk/headerbidding/IHeaderBiddingSdk.h"
#include "toolkit/update/UpdateManager.h"
#include "types/AdWatchedData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stopgo::integration {

namespace {

using frame::Data::Hub;
using platform::AdFormat;
using types::AdType;

// These strings are looked up verbatim in the remote config, so the spelling, "Intersitial"
// included, has to match the key used there.
constexpr const char* kLevelsWithoutInterstitial = "Levels_Without_Intersitial";
constexpr const char* kInterstitialInterval = "Interstitial_Interval";
constexpr const char* kStopTimerInUI = "Should_Stop_Timer_While_In_UI";
constexpr const char* kBannerRefreshTime = "Banner_Refresh_Time";
constexpr const char* kMrecRefreshTime = "Mrec_Refresh_Time";
// Parameter name under which the banner and the medium rectangle receive their refresh time, sent
// as decimal text.
constexpr const char* kRefreshParameter = "ad_refresh_seconds";
constexpr glm::vec4 kBannerBackground{0.5f, 0.5f, 0.5f, 1.f};

// Which Hub signal a report goes out on.
enum Signal { kAvailable, kStarted, kWatch };

// A rewarded ad / an interstitial is on screen or about to be: class-level, as every reader is.
struct Flags {
    // Set as soon as an ad is requested to show, before the SDK confirms it, so that
    // TryShowRewarded refuses a second ad during the gap.
    bool rewardedPlaying = false;
    bool interstitialPlaying = false;
};

// The flags are created on first use together with a hook that puts them back to false on a static
// reset. Callers get a reference and write through it.
Flags& F() {
    static Flags flags;
    static platform::StaticResetHook reset{[] { flags = Flags{}; }};
    return flags;
}

// A function-local static, so the list exists from its first use and listeners can be added before
// a service has been constructed.
platform::CallbackList<std::string_view, std::string_view, std::string_view>& ReportList() {
    static platform::CallbackList<std::string_view, std::string_view, std::string_view> list;
    return list;
}

} // namespace

AdsService::AdsService(frame::IInternetCheckingService& internetCheckingService,
                       frame::IRemoteConfigProvider& remoteConfigProvider,
                       frame::ISaveRequestHandler& saveRequests, frame::IUserConsentManager& consentManager,
                       platform::IAdMediationSdk& mediation, platform::IHeaderBiddingSdk& headerBidding,
                       const frame::AdsIdentifiers& ids)
    : _internetCheckingService(internetCheckingService), _remoteConfigProvider(remoteConfigProvider),
      _saveRequests(saveRequests), _consentManager(consentManager), _mediation(mediation),
      _headerBidding(headerBidding), _ids(ids) {
    // The flags outlive an instance, so a new service starts by clearing whatever an earlier one
    // left set.
    F() = Flags{};
}

// Takes just the frame update away. The SDK callbacks that capture this object are detached in
// Dispose, which therefore has to run before destruction once Init has been called.
AdsService::~AdsService() {
    toolkit::UpdateManager::StopUpdate(this);
}

platform::CallbackList<std::string_view, std::string_view, std::string_view>& AdsService::Reports() {
    return ReportList();
}

// ---------------------------------------------------------------------------------------------
// Start

void AdsService::Init() {
    // A second call would add the Hub subscriptions again and run each rewarded request twice.
    if (_isInitializationStarted || _isInitialized) {
        return;
    }
    _isInitializationStarted = true;
    _mediation.SetSdkInitializedCallback([this] { OnSdkInitialized(); });
    // Subscribed before the SDK is ready: a request that comes too early is answered by
    // TryShowRewarded with a "not_initialized" note. The signal carries no finish callback, so an
    // empty one is passed.
    _disposables += Hub::ShowRewardedVideo.Subscribe(
        [this](const std::function<void()>& callback, const std::string& placement) {
            TryShowRewarded(callback, placement, {});
        });
    // The refresh times come from the remote config, so they are read now if the fetch is over and
    // otherwise when it completes.
    if (frame::RemoteConfigFetchState::IsRemoteConfigFetchCompleted()) {
        ApplyRefreshTimes();
    } else {
        _fetchCompleted =
            frame::RemoteConfigFetchState::SubscribeFetchCompleted([this] { ApplyRefreshTimes(); });
    }
    toolkit::UpdateManager::StartUpdate(this);
}

// Stores the times in any case but pushes them to the SDK only once both it and this service are
// initialized. Before that the stored values wait, and RequestBanner and ShowMRec send them along.
void AdsService::ApplyRefreshTimes() {
    _bannerRefreshSeconds = _remoteConfigProvider.GetInt(kBannerRefreshTime);
    _mrecRefreshSeconds = _remoteConfigProvider.GetInt(kMrecRefreshTime);
    if (_mediation.IsInitialized() && _isInitialized) {
        _mediation.SetAdViewExtraParameter(AdFormat::Banner, _ids.BannerAdId, kRefreshParameter,
                                           std::to_string(_bannerRefreshSeconds));
        _mediation.SetAdViewExtraParameter(AdFormat::MRec, _ids.MrecAdId, kRefreshParameter,
                                           std::to_string(_mrecRefreshSeconds));
    }
}

// Opens the service in a fixed order: user id, fullscreen callbacks, ad views, Hub subscriptions
// and finally the flag. Since Update returns early until the flag is set, no fullscreen load
// starts before its callbacks are in place.
void AdsService::OnSdkInitialized() {
    if (SDKLoader::UserIdRequestSuccess()) {
        _mediation.SetUserId(SDKLoader::UserId());
    }
    RegisterFullscreenCallbacks();
    // Devices at or below the memory limit get no banner or medium rectangle. The flag
    // _adViewsCreated then stays false, and the show and hide methods check it or what depends on
    // it.
    if (platform::Device::SystemMemoryMb() > kMinMemoryMbForAdViews) {
        RegisterViewCallbacks();
        // Must precede ShowBanner, which requests a banner only when this flag is set.
        _adViewsCreated = true;
        ShowBanner();
        _mediation.CreateAdView(AdFormat::MRec, _ids.MrecAdId);
    }
    _disposables += Hub::ShowBanner.Subscribe([this] { ShowBanner(); });
    _disposables += Hub::HideBanner.Subscribe([this] { HideBanner(); });
    _disposables += Hub::ShowInterstitial.Subscribe(
        [this](const std::string& placement) { ShowInterstitial(placement); });
    // Consent given or withdrawn later is read afresh from the consent manager and passed on to
    // the SDK.
    _disposables +=
        Hub::GDPRUpdated.Subscribe([this] { _mediation.SetHasUserConsent(_consentManager.GdprConsent()); });
    _isInitialized = true;
}

// The callbacks capture this object, so they stay valid only until Dispose replaces them with
// empty ones. A click merely sets a flag here; the hidden handler turns it into the reported
// result.
void AdsService::RegisterFullscreenCallbacks() {
    platform::FullscreenAdCallbacks interstitial;
    interstitial.loaded = [this](const std::string& network) { OnInterstitialLoaded(network); };
    interstitial.loadFailed = [this](int code) { OnInterstitialLoadFailed(code); };
    interstitial.displayed = [this](const std::string& network) { OnInterstitialDisplayed(network); };
    interstitial.displayFailed = [this](int code) { OnInterstitialDisplayFailed(code); };
    interstitial.clicked = [this] { _isInterstitialClicked = true; };
    interstitial.hidden = [this] { OnInterstitialHidden(); };
    _mediation.SetFullscreenCallbacks(AdFormat::Interstitial, std::move(interstitial));

    platform::FullscreenAdCallbacks rewarded;
    rewarded.loaded = [this](const std::string& network) { OnRewardedLoaded(network); };
    rewarded.loadFailed = [this](int code) { OnRewardedLoadFailed(code); };
    rewarded.displayed = [this](const std::string& network) { OnRewardedDisplayed(network); };
    rewarded.displayFailed = [this](int code) { OnRewardedDisplayFailed(code); };
    rewarded.clicked = [this] { _isRewardedClicked = true; };
    rewarded.receivedReward = [this] { OnRewardedReceivedReward(); };
    rewarded.hidden = [this] { OnRewardedHidden(); };
    _mediation.SetFullscreenCallbacks(AdFormat::Rewarded, std::move(rewarded));
}

void AdsService::RegisterViewCallbacks() {
    platform::AdViewCallbacks banner;
    banner.loaded = [this](const std::string& network) { OnBannerLoaded(network); };
    // With the flag down, the next ShowBanner requests a new banner instead of taking the failed
    // one as shown.
    banner.loadFailed = [this](int) { _bannerShown = false; };
    _mediation.SetAdViewCallbacks(AdFormat::Banner, std::move(banner));
    _mediation.SetAdViewCallbacks(AdFormat::MRec, platform::AdViewCallbacks{});
}

// ---------------------------------------------------------------------------------------------
// Per frame

void AdsService::OnSystemUpdate(float deltaTime) {
    // Both clocks are passed on: the scaled one feeds the interstitial interval, the unscaled one
    // the retries and the time-out, which therefore go on while game time is stopped.
    Update(deltaTime, platform::Time::UnscaledDeltaTime());
}

void AdsService::Update(float deltaTime, float unscaledDeltaTime) {
    // The interval timer stands still only when the config asks for it and the game UI is enabled.
    // It also counts before the SDK is ready, so waiting for initialization is not lost time.
    if (!(ShouldStopTimerWhileInUI() && frame::UIRuntimeData::GameUIEnabled())) {
        _timeElapsed += deltaTime;
    }
    if (!_isInitialized) {
        return;
    }
    const bool reachable = HasConnection();
    // Stores the new state and yields the old one, so the loads below start on the change from
    // unreachable to reachable and not on each frame with a connection.
    const bool wasReachable = std::exchange(_internetConnectionBuffer, reachable);
    if (reachable && !wasReachable) {
        _mediation.LoadAd(AdFormat::Interstitial, _ids.InterstitialAdId);
        _mediation.LoadAd(AdFormat::Rewarded, _ids.RewardedAdId);
    }
    // Retries wait in real time, as the SDK's own clock does.
    if (_interstitialRetryIn >= 0.f && (_interstitialRetryIn -= unscaledDeltaTime) <= 0.f) {
        _interstitialRetryIn = -1.f;
        RequestInterstitial();
    }
    if (_rewardedRetryIn >= 0.f && (_rewardedRetryIn -= unscaledDeltaTime) <= 0.f) {
        _rewardedRetryIn = -1.f;
        RequestRewarded();
    }
    TimeOutPlaying(unscaledDeltaTime);
}

// Ends an ad whose closing callback never came. Without this the playing flag would stay set and
// TryShowRewarded would answer "busy" from then on.
void AdsService::TimeOutPlaying(float unscaledDeltaTime) {
    if (_interstitialOnScreen && (_interstitialOnScreenFor += unscaledDeltaTime) > kPlayingTimeoutSeconds) {
        platform::Log::Warning("[AdsService] the interstitial never reported its end; taken as closed");
        // Clearing this also makes OnInterstitialHidden ignore a late close, so the same ad is not
        // reported and reloaded twice.
        _interstitialOnScreen = false;
        _interstitialViewPending = false;
        _isInterstitialClicked = false;
        F().interstitialPlaying = false;
        Hub::AnalyticsTrackingEnabled.Fire(true);
        Note(AdFormat::Interstitial, _interstitialAdPlacement, "timed_out");
        RequestInterstitial();
    }
    if (_rewardedOnScreen && (_rewardedOnScreenFor += unscaledDeltaTime) > kPlayingTimeoutSeconds) {
        platform::Log::Warning("[AdsService] the rewarded ad never reported its end; taken as closed");
        _rewardedOnScreen = false;
        _rewardedViewPending = false;
        _handleRewardCondition = false;
        _isRewardedClicked = _isRewardedWatched = false;
        F().rewardedPlaying = false;
        Hub::AnalyticsTrackingEnabled.Fire(true);
        Note(AdFormat::Rewarded, _videoAdPlacement, "timed_out");
        // A reward that arrived before the time-out still counts, so the caller hears true in that
        // case. The playing flag is already down, which lets the callback ask for another ad.
        FinishRewardedRequest(_rewardedRequestEarned);
        RequestRewarded();
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

bool AdsService::IsRewardedLoaded() const {
    // The SDK is asked about the ad only after it reports being initialized, so an early query
    // simply gives false.
    return _mediation.IsInitialized() && _mediation.IsAdReady(AdFormat::Rewarded, _ids.RewardedAdId);
}

bool AdsService::IsRewardedPlaying() const {
    return F().rewardedPlaying;
}

bool AdsService::IsInterstitialPlaying() const {
    return F().interstitialPlaying;
}

// Two gates have to be open. With a threshold of 3, level 2 is refused and level 3 passes; with an
// interval of 30, exactly 30 seconds is still too early because the comparison is strict. Without
// game data the level counts as 0, which a positive threshold refuses.
bool AdsService::CanShowInterstitial() const {
    const int level = frame::Data::GameValues::HasData() ? frame::Data::GameValues::CurrentLevel() : 0;
    return level >= _remoteConfigProvider.GetInt(kLevelsWithoutInterstitial) &&
           _timeElapsed > InterstitialInterval();
}

float AdsService::InterstitialInterval() const {
    return _remoteConfigProvider.GetFloat(kInterstitialInterval);
}

bool AdsService::ShouldStopTimerWhileInUI() const {
    return _remoteConfigProvider.GetBool(kStopTimerInUI);
}

// Reads the platform's reachability, which drives the reloads and the connection field of reports.
// TryShowRewarded asks the internet checking service instead, so the two answers may differ.
bool AdsService::HasConnection() {
    return platform::Network::IsReachable();
}

// ---------------------------------------------------------------------------------------------
// Reports

void AdsService::Note(AdFormat format, std::string_view placement, std::string_view result) {
    ReportList().Invoke(platform::NameOf(format), placement, result);
}

// Sends one outcome two ways: the short form to the report list first, then the full data on the
// Hub signal chosen by the last argument. A value other than kAvailable or kStarted goes out on
// AdWatch.
void AdsService::Report(AdType type, AdFormat format, const std::string& placement, const char* result,
                        const std::string& network, int signal) {
    // The connection state is sampled now, at the time of the report, and travels as the text "1"
    // or "0".
    const types::AdWatchedData data{type, HasConnection() ? "1" : "0", placement, result, network};
    Note(format, placement, result);
    switch (signal) {
    case kAvailable:
        Hub::AdAvailable.Fire(data);
        break;
    case kStarted:
        Hub::AdStarted.Fire(data);
        break;
    default:
        Hub::AdWatch.Fire(data);
        break;
    }
}

// Doubles the wait with each failure: attempt 1 gives 2 seconds, attempt 2 gives 4, attempt 3
// gives 8. The exponent is kept between 1 and kMaxRetryExponent, so 0 also gives 2 seconds and a
// long run of failures stops growing.
float AdsService::RetryDelay(int attempt) {
    return std::ldexp(1.f, std::min(kMaxRetryExponent, std::max(1, attempt)));
}

// ---------------------------------------------------------------------------------------------
// Interstitials

void AdsService::ShowInterstitial(const std::string& placement) {
    if (!CanShowInterstitial()) {
        Note(AdFormat::Interstitial, placement, "gate_closed");
        return;
    }
    if (!_mediation.IsAdReady(AdFormat::Interstitial, _ids.InterstitialAdId)) {
        Note(AdFormat::Interstitial, placement, "not_ready");
        return;
    }
    _interstitialAdPlacement = placement;
    _interstitialViewPending = false;
    Report(AdType::Interstitial, AdFormat::Interstitial, placement, kSuccess, _loadedInterstitialNetwork,
           kAvailable);
    // All state is set before ShowAd. Should the SDK report a display failure from inside that
    // call, the handler's clearing would otherwise be overwritten afterwards and the flags would
    // stay set.
    _timeElapsed = 0.f;
    F().interstitialPlaying = true;
    _interstitialOnScreen = true;
    _interstitialOnScreenFor = 0.f;
    _mediation.ShowAd(AdFormat::Interstitial, _ids.InterstitialAdId, placement);
}

// The first request fetches a header bid and attaches it to the load; later ones load directly.
// The network name is reset first, since it described the ad that has just been used up.
void AdsService::RequestInterstitial() {
    _loadedInterstitialNetwork = kUndefined;
    if (!_isFirstInterstitialRequest) {
        _mediation.LoadAd(AdFormat::Interstitial, _ids.InterstitialAdId);
        return;
    }
    _isFirstInterstitialRequest = false;
    _interstitialBidRequest = _headerBidding.Load(
        platform::IHeaderBiddingSdk::Kind::Interstitial, _ids.InterstitialSlotId, 320, 480,
        [this](const std::string& response) {
            _mediation.SetLocalExtraParameter(AdFormat::Interstitial, _ids.InterstitialAdId, kBidResponseKey,
                                              response);
            _mediation.LoadAd(AdFormat::Interstitial, _ids.InterstitialAdId);
        },
        [this](const std::string& error) {
            _mediation.SetLocalExtraParameter(AdFormat::Interstitial, _ids.InterstitialAdId, kBidErrorKey,
                                              error);
            _mediation.LoadAd(AdFormat::Interstitial, _ids.InterstitialAdId);
        });
}

void AdsService::OnInterstitialLoaded(const std::string& network) {
    // Kept because the hidden and display-failed callbacks do not carry the network, while their
    // reports need it.
    _loadedInterstitialNetwork = network;
    _interstitialRetryAttempt = 0;
}

void AdsService::OnInterstitialLoadFailed(int /*errorCode*/) {
    // A reload failing while an interstitial is still on screen leaves that one's flag alone.
    if (!_interstitialOnScreen) {
        F().interstitialPlaying = false;
    }
    // Counted up before the delay is computed, so the first failure after a successful load waits
    // 2 seconds and the second 4. Update counts the delay down and makes the request.
    ++_interstitialRetryAttempt;
    _interstitialRetryIn = RetryDelay(_interstitialRetryAttempt);
}

void AdsService::OnInterstitialDisplayed(const std::string& network) {
    // Marks a view that has really started. OnInterstitialHidden uses it up to fire AdCompleted,
    // so an ad that closes without having been displayed does not count as completed.
    _interstitialViewPending = true;
    Report(AdType::Interstitial, AdFormat::Interstitial, _interstitialAdPlacement, kStart, network, kStarted);
    F().interstitialPlaying = true;
    // Analytics tracking is off while the ad is up; the hidden, display-failed and time-out paths
    // each switch it on again.
    Hub::AnalyticsTrackingEnabled.Fire(false);
}

void AdsService::OnInterstitialDisplayFailed(int /*errorCode*/) {
    _interstitialViewPending = false;
    _interstitialOnScreen = false;
    Hub::AnalyticsTrackingEnabled.Fire(true);
    F().interstitialPlaying = false;
    // Has to come before RequestInterstitial, which resets the network name that this report
    // carries.
    Report(AdType::Interstitial, AdFormat::Interstitial, _interstitialAdPlacement, kCanceled,
           _loadedInterstitialNetwork, kStarted);
    RequestInterstitial();
}

void AdsService::OnInterstitialHidden() {
    if (!_interstitialOnScreen) {
        platform::Log::Warning("[AdsService] an interstitial closed after it had been taken as closed");
        return;
    }
    _interstitialOnScreen = false;
    // Started again at the close, so the interval runs from the end of the ad and not from its
    // start.
    _timeElapsed = 0.f;
    F().interstitialPlaying = false;
    Hub::AnalyticsTrackingEnabled.Fire(true);
    // A click outranks a plain view: an ad that was both clicked and watched is reported as
    // clicked. The click flag is cleared after the report so that it does not colour the next ad.
    Report(AdType::Interstitial, AdFormat::Interstitial, _interstitialAdPlacement,
           _isInterstitialClicked ? kClicked : kWatched, _loadedInterstitialNetwork, kWatch);
    _isInterstitialClicked = false;
    if (std::exchange(_interstitialViewPending, false)) {
        Hub::AdCompleted.Fire(AdType::Interstitial, _interstitialAdPlacement);
    }
    RequestInterstitial();
    platform::Time::SetTargetFrameRate(60);
}

// ---------------------------------------------------------------------------------------------
// Rewarded

bool AdsService::TryShowRewarded(std::function<void()> onSuccessful, const std::string& placement,
                                 std::function<void(bool)> onFinished) {
    const char* refusal = nullptr;
    // Tested in this order, so the note names the first reason that applies; a request made
    // offline while an ad is playing is noted as "busy".
    if (F().rewardedPlaying || F().interstitialPlaying) {
        refusal = "busy";
    } else if (!_isInitialized) {
        refusal = "not_initialized";
    } else if (!_internetCheckingService.InternetAvailable()) {
        refusal = "offline";
    }
    if (refusal) {
        Note(AdFormat::Rewarded, placement, refusal);
        return false;
    }
    _videoAdPlacement = placement;
    _rewardedViewPending = false;
    if (!IsRewardedLoaded()) {
        Report(AdType::Rewarded, AdFormat::Rewarded, placement, kNotAvailable, _loadedRewardedNetwork,
               kAvailable);
        return false;
    }
    Report(AdType::Rewarded, AdFormat::Rewarded, placement, kSuccess, _loadedRewardedNetwork, kAvailable);
    // The callbacks are taken over only now that the request is accepted, and before ShowAd,
    // because the SDK's answers look for them in these members.
    _onRewardedSuccessful = std::move(onSuccessful);
    _onRewardedFinished = std::move(onFinished);
    _rewardedRequestEarned = false;
    F().rewardedPlaying = true;
    _handleRewardCondition = true;
    _rewardedOnScreen = true;
    _rewardedOnScreenFor = 0.f;
    _mediation.ShowAd(AdFormat::Rewarded, _ids.RewardedAdId, placement);
    // A rewarded ad also restarts the interstitial interval, so an interstitial does not follow
    // right behind it.
    _timeElapsed = 0.f;
    return true;
}

// Works as RequestInterstitial does, with a video bid on the first request and plain loads after
// it.
void AdsService::RequestRewarded() {
    _loadedRewardedNetwork = kUndefined;
    if (!_isFirstRewardedVideoRequest) {
        _mediation.LoadAd(AdFormat::Rewarded, _ids.RewardedAdId);
        return;
    }
    _isFirstRewardedVideoRequest = false;
    _rewardedBidRequest = _headerBidding.Load(
        platform::IHeaderBiddingSdk::Kind::Video, _ids.RewardedVideoSlotId, 320, 480,
        [this](const std::string& response) {
            _mediation.SetLocalExtraParameter(AdFormat::Rewarded, _ids.RewardedAdId, kBidResponseKey,
                                              response);
            _mediation.LoadAd(AdFormat::Rewarded, _ids.RewardedAdId);
        },
        [this](const std::string& error) {
            _mediation.SetLocalExtraParameter(AdFormat::Rewarded, _ids.RewardedAdId, kBidErrorKey, error);
            _mediation.LoadAd(AdFormat::Rewarded, _ids.RewardedAdId);
        });
}

void AdsService::OnRewardedLoaded(const std::string& network) {
    _loadedRewardedNetwork = network;
    _videoRewardedRetryAttempt = 0;
    // Announces that a rewarded ad can now be offered; the matching failure signal below carries
    // the SDK's error code.
    Hub::RewardedVideoLoaded.Fire();
}

void AdsService::OnRewardedLoadFailed(int errorCode) {
    // A reload failing while a rewarded ad is still on screen leaves that one's flag alone.
    if (!_rewardedOnScreen) {
        F().rewardedPlaying = false;
    }
    ++_videoRewardedRetryAttempt;
    _rewardedRetryIn = RetryDelay(_videoRewardedRetryAttempt);
    Hub::OnRewardedAdFailed.Fire(errorCode);
}

void AdsService::OnRewardedDisplayed(const std::string& network) {
    // Used up by OnRewardedReceivedReward, so for rewarded ads AdCompleted goes out with the
    // reward and not at the close.
    _rewardedViewPending = true;
    Report(AdType::Rewarded, AdFormat::Rewarded, _videoAdPlacement, kStart, network, kStarted);
    Hub::AnalyticsTrackingEnabled.Fire(false);
}

void AdsService::OnRewardedDisplayFailed(int /*errorCode*/) {
    _rewardedViewPending = false;
    _rewardedOnScreen = false;
    Hub::AnalyticsTrackingEnabled.Fire(true);
    _handleRewardCondition = false;
    F().rewardedPlaying = false;
    // Tells the caller that no reward came and drops the success callback. The playing flag is
    // cleared above, so the caller no longer finds the service busy.
    FinishRewardedRequest(false);
    Report(AdType::Rewarded, AdFormat::Rewarded, _videoAdPlacement, kCanceled, _loadedRewardedNetwork,
           kStarted);
    RequestRewarded();
}

// Grants the reward while the ad is still up; the request itself stays open until the ad closes.
// The earned flag set here is what onFinished later receives.
void AdsService::OnRewardedReceivedReward() {
    if (!_rewardedOnScreen) {
        platform::Log::Warning("[AdsService] a reward arrived after its ad had been taken as closed");
        return;
    }
    Hub::AnalyticsTrackingEnabled.Fire(true);
    _isRewardedWatched = true;
    if (std::exchange(_rewardedViewPending, false)) {
        Hub::AdCompleted.Fire(AdType::Rewarded, _videoAdPlacement);
    }
    _timeElapsed = 0.f;
    _rewardedRequestEarned = true;
    // Taken out first, so it runs at most once per request.
    if (auto onSuccessful = std::exchange(_onRewardedSuccessful, nullptr)) {
        onSuccessful();
    }
    // Requested after the success callback, so the save can include what that callback changed.
    _saveRequests.RequestSave();
}

void AdsService::OnRewardedHidden() {
    if (!_rewardedOnScreen) {
        platform::Log::Warning("[AdsService] a rewarded ad closed after it had been taken as closed");
        return;
    }
    _rewardedOnScreen = false;
    F().rewardedPlaying = false;
    // Armed by TryShowRewarded and taken down here, so a request gives at most one AdWatch report.
    if (std::exchange(_handleRewardCondition, false)) {
        Hub::AnalyticsTrackingEnabled.Fire(true);
        // Clicked outranks watched in the report, but the two do not affect the reward: an ad that
        // was clicked and earned is reported as clicked while onFinished still gets true.
        const char* result = _isRewardedClicked ? kClicked : (_isRewardedWatched ? kWatched : kCanceled);
        Report(AdType::Rewarded, AdFormat::Rewarded, _videoAdPlacement, result, _loadedRewardedNetwork,
               kWatch);
        _isRewardedClicked = _isRewardedWatched = false;
    }
    HideMRec();
    FinishRewardedRequest(_rewardedRequestEarned);
    RequestRewarded();
}

// Closes the open request. The callback is moved out and the members are cleared before it runs,
// since it may call TryShowRewarded and the new request's callbacks would otherwise be wiped. With
// no request open it has nothing to call.
void AdsService::FinishRewardedRequest(bool rewarded) {
    auto onFinished = std::exchange(_onRewardedFinished, nullptr);
    _onRewardedSuccessful = nullptr;
    _rewardedRequestEarned = false;
    if (onFinished) {
        onFinished(rewarded);
    }
}

// ---------------------------------------------------------------------------------------------
// Banner and medium rectangle

void AdsService::ShowBanner() {
    // Records the wish even when no banner can be requested yet; OnBannerLoaded reads it to decide
    // whether an arriving banner is put on screen.
    _isBannerActive.SetValue(true);
    if (!_bannerShown && _adViewsCreated) {
        RequestBanner();
    }
}

void AdsService::HideBanner() {
    _isBannerActive.SetValue(false);
    // Lets the next ShowBanner go through a new bid and a new request instead of returning early.
    _bannerShown = false;
    if (_adViewsCreated) {
        _mediation.HideAdView(AdFormat::Banner, _ids.BannerAdId);
    }
}

void AdsService::RequestBanner() {
    // A bid still under way is dropped first, so two quick calls to ShowBanner do not both end in
    // CreateBanner. Zero means no bid is pending.
    if (_bannerBidRequest != 0) {
        _headerBidding.Dispose(std::exchange(_bannerBidRequest, 0));
    }
    _mediation.SetAdViewExtraParameter(AdFormat::Banner, _ids.BannerAdId, kRefreshParameter,
                                       std::to_string(_bannerRefreshSeconds));
    _bannerBidRequest = _headerBidding.Load(
        platform::IHeaderBiddingSdk::Kind::Banner, _ids.BannerSlotId, 320, 50,
        [this](const std::string& response) {
            // The bid is finished, so its id is forgotten and neither RequestBanner nor Dispose
            // tries to dispose of it.
            _bannerBidRequest = 0;
            _mediation.SetAdViewLocalExtraParameter(AdFormat::Banner, _ids.BannerAdId, kBidResponseKey,
                                                    response);
            CreateBanner();
        },
        [this](const std::string& error) {
            _bannerBidRequest = 0;
            _mediation.SetAdViewLocalExtraParameter(AdFormat::Banner, _ids.BannerAdId, kBidErrorKey, error);
            CreateBanner();
        });
}

// Reached after a bid response and after a bid error alike, with the result already attached to
// the unit. Nothing is shown here; that waits for OnBannerLoaded.
void AdsService::CreateBanner() {
    _mediation.CreateAdView(AdFormat::Banner, _ids.BannerAdId);
    _mediation.SetAdViewExtraParameter(AdFormat::Banner, _ids.BannerAdId, kRefreshParameter,
                                       std::to_string(_bannerRefreshSeconds));
    _mediation.SetAdViewPlacement(AdFormat::Banner, _ids.BannerAdId, kBannerPlacement);
    _mediation.SetAdViewBackgroundColor(AdFormat::Banner, _ids.BannerAdId, kBannerBackground);
}

void AdsService::OnBannerLoaded(const std::string& network) {
    _isBannerLoaded = true;
    // A banner that arrives after it was hidden stays hidden until it is wanted again.
    if (_isBannerActive.Value()) {
        _bannerShown = true;
        _mediation.ShowAdView(AdFormat::Banner, _ids.BannerAdId);
        // Each load that finds the banner wanted adds a report of its own; loads that arrive while
        // it is hidden are not reported.
        Report(AdType::Banner, AdFormat::Banner, kGameplay, kWatched, network, kWatch);
    }
    // Listeners hear of the load even when the banner stays hidden.
    _onBannerLoaded.Invoke();
}

platform::Subscription AdsService::SubscribeBannerActive(std::function<void(bool)> fn) {
    return _isBannerActive.Subscribe([fn = std::move(fn)](const bool& active) { fn(active); });
}

platform::Subscription AdsService::SubscribeBannerLoaded(std::function<void()> fn) {
    return _onBannerLoaded.Add(std::move(fn));
}

// The unit was created in OnSdkInitialized, so this just reveals it. The shown flag makes repeated
// calls harmless and keeps the notes to one per change.
void AdsService::ShowMRec() {
    if (_mrecShown || !_mediation.IsInitialized()) {
        return;
    }
    // Devices with too little memory never created the unit: nothing to show.
    if (!_adViewsCreated) {
        Note(AdFormat::MRec, kGameplay, "not_created");
        return;
    }
    _mrecShown = true;
    // Sent at each showing, so a refresh time that arrived with a later config fetch is in effect.
    _mediation.SetAdViewExtraParameter(AdFormat::MRec, _ids.MrecAdId, kRefreshParameter,
                                       std::to_string(_mrecRefreshSeconds));
    _mediation.ShowAdView(AdFormat::MRec, _ids.MrecAdId);
    Note(AdFormat::MRec, kGameplay, "shown");
}

// Does nothing when the rectangle is not up, which is why OnRewardedHidden can call it without
// asking.
void AdsService::HideMRec() {
    if (!_mrecShown || !_mediation.IsInitialized()) {
        return;
    }
    _mrecShown = false;
    _mediation.HideAdView(AdFormat::MRec, _ids.MrecAdId);
    Note(AdFormat::MRec, kGameplay, "hidden");
}

// ---------------------------------------------------------------------------------------------
// End

void AdsService::Dispose() {
    // Comes first so that a caller still waiting gets its answer before the service is taken
    // apart.
    FinishRewardedRequest(false);
    toolkit::UpdateManager::StopUpdate(this);
    _disposables.DisposeAll();
    _fetchCompleted.Dispose();
    // The empty callbacks replace lambdas that hold this object, which the SDK could otherwise
    // call after its destruction. The started flag stays set, so a later Init returns at once and
    // does not revive the service.
    _mediation.SetSdkInitializedCallback(nullptr);
    _mediation.SetFullscreenCallbacks(AdFormat::Interstitial, {});
    _mediation.SetFullscreenCallbacks(AdFormat::Rewarded, {});
    _mediation.SetAdViewCallbacks(AdFormat::Banner, {});
    _mediation.SetAdViewCallbacks(AdFormat::MRec, {});
    // Goes through pointers so that each member itself is set to zero; a second Dispose then finds
    // nothing left to release.
    for (int* request : {&_bannerBidRequest, &_interstitialBidRequest, &_rewardedBidRequest}) {
        if (*request != 0) {
            _headerBidding.Dispose(std::exchange(*request, 0));
        }
    }
}

} // namespace stopgo::integration
