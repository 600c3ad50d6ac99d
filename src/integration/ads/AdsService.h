#pragma once

#include "frame/services/IAdsService.h"
#include "platform/di/IDisposable.h"
#include "platform/rx/CallbackList.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subscription.h"
#include "platform/sdk/ads/AdFormat.h"
#include "toolkit/update/IUpdatable.h"
#include "types/AdType.h"

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {
class IAdMediationSdk;
class IHeaderBiddingSdk;
} // namespace stopgo::platform
namespace stopgo::frame {
class IInternetCheckingService;
class IRemoteConfigProvider;
class ISaveRequestHandler;
class IUserConsentManager;
struct AdsIdentifiers;
} // namespace stopgo::frame

namespace stopgo::integration {

// The game's gateway to advertising over the ad-mediation and header-bidding SDKs. It keeps one
// interstitial and one rewarded ad loaded (failed loads retry after 2, 4, ... 64 s; the network's
// return reloads both), opens interstitials through a level and elapsed-time gate, shows rewarded ads
// on request and calls the requester back, wants the banner and shows the medium rectangle only on
// devices with more than 1024 MB, and reports every step as a Hub signal. Main thread only.
class AdsService final : public frame::IAdsService,
                         public toolkit::IUpdatable,
                         public platform::di::IDisposable {
public:
    // Result strings of the reports.
    static constexpr const char* kUndefined = "default";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kNotAvailable = "not_available";
    static constexpr const char* kStart = "start";
    static constexpr const char* kWatched = "watched";
    static constexpr const char* kClicked = "clicked";
    static constexpr const char* kCanceled = "canceled";
    static constexpr const char* kSkipped = "skipped";
    static constexpr const char* kGameplay = "gameplay";
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";
    // Keys under which a header-bidding answer rides along with a mediation load.
    static constexpr const char* kBidResponseKey = "header_bidding_bid_response";
    static constexpr const char* kBidErrorKey = "header_bidding_bid_error";
    static constexpr int kMinMemoryMbForAdViews = 1024; // banner and MREC need strictly more
    static constexpr int kMaxRetryExponent = 6;         // retries wait at most 2^6 = 64 s
    // A full-screen ad that has not reported its end after this long (real seconds) is taken as
    // ended, so a lost callback cannot refuse ads for the rest of the run.
    static constexpr float kPlayingTimeoutSeconds = 120.f;

    AdsService(frame::IInternetCheckingService& internetCheckingService,
               frame::IRemoteConfigProvider& remoteConfigProvider, frame::ISaveRequestHandler& saveRequests,
               frame::IUserConsentManager& consentManager, platform::IAdMediationSdk& mediation,
               platform::IHeaderBiddingSdk& headerBidding, const frame::AdsIdentifiers& ids);
    ~AdsService() override;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Every ad shown or refused, as "<interstitial|rewarded|banner|mrec>", placement, result; the
    // headless runner prints them. Refusals that fire no Hub signal are here too ("gate_closed",
    // "not_ready", "busy", "offline", "not_initialized", "not_created").
    static platform::CallbackList<std::string_view, std::string_view, std::string_view>& Reports();

    // Once: hooks the SDK's "initialised" callback, the rewarded request signal, the refresh times
    // and the per-frame dispatch.
    void Init() override;

    bool IsRewardedLoaded() const override;
    bool IsRewardedPlaying() const override;
    bool IsInterstitialPlaying() const override;
    bool TryShowRewarded(std::function<void()> onSuccessful, const std::string& placement,
                         std::function<void(bool)> onFinished) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowMRec() override;
    void HideMRec() override;
    void ShowBanner() override;
    void HideBanner() override;
    platform::Subscription SubscribeBannerActive(std::function<void(bool)> fn) override;
    bool IsBannerLoaded() const override { return _isBannerLoaded; }
    platform::Subscription SubscribeBannerLoaded(std::function<void()> fn) override;

    // Level at least "Levels_Without_Intersitial" and the timer strictly above "Interstitial_Interval".
    bool CanShowInterstitial() const;
    float InterstitialInterval() const;
    bool ShouldStopTimerWhileInUI() const;
    static bool HasConnection();
    bool IsInitialized() const { return _isInitialized; }
    bool IsBannerActive() const { return _isBannerActive.Value(); }
    bool IsMRecShown() const { return _mrecShown; }
    float TimeElapsed() const { return _timeElapsed; }
    int InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return _videoRewardedRetryAttempt; }

    void OnSystemUpdate(float deltaTime) override;
    // The frame's work with both steps given (tests drive it with a fake clock).
    void Update(float deltaTime, float unscaledDeltaTime);
    void Dispose() override;

private:
    void OnSdkInitialized();
    void ApplyRefreshTimes();
    void RegisterFullscreenCallbacks();
    void RegisterViewCallbacks();
    void RequestInterstitial();
    void RequestRewarded();
    void RequestBanner();
    void CreateBanner();
    void FinishRewardedRequest(bool rewarded);
    void Report(types::AdType type, platform::AdFormat format, const std::string& placement,
                const char* result, const std::string& network, int signal);
    static void Note(platform::AdFormat format, std::string_view placement, std::string_view result);
    static float RetryDelay(int attempt);

    // Interstitial callbacks.
    void OnInterstitialLoaded(const std::string& network);
    void OnInterstitialLoadFailed(int errorCode);
    void OnInterstitialDisplayed(const std::string& network);
    void OnInterstitialDisplayFailed(int errorCode);
    void OnInterstitialHidden();
    // Rewarded callbacks.
    void OnRewardedLoaded(const std::string& network);
    void OnRewardedLoadFailed(int errorCode);
    void OnRewardedDisplayed(const std::string& network);
    void OnRewardedDisplayFailed(int errorCode);
    void OnRewardedReceivedReward();
    void OnRewardedHidden();
    void OnBannerLoaded(const std::string& network);
    void TimeOutPlaying(float unscaledDeltaTime);

    frame::IInternetCheckingService& _internetCheckingService;
    frame::IRemoteConfigProvider& _remoteConfigProvider;
    frame::ISaveRequestHandler& _saveRequests;
    frame::IUserConsentManager& _consentManager;
    platform::IAdMediationSdk& _mediation;
    platform::IHeaderBiddingSdk& _headerBidding;
    const frame::AdsIdentifiers& _ids;

    platform::ReactiveProperty<bool> _isBannerActive{false};
    bool _isBannerLoaded = false;
    platform::CallbackList<> _onBannerLoaded;
    int _bannerBidRequest = 0; // 0: none
    int _interstitialBidRequest = 0;
    int _rewardedBidRequest = 0;
    bool _isFirstInterstitialRequest = true;
    bool _isFirstRewardedVideoRequest = true;
    bool _isInitializationStarted = false;
    bool _isInitialized = false;
    float _timeElapsed = 0.f;
    std::function<void()> _onRewardedSuccessful;
    std::function<void(bool)> _onRewardedFinished;
    bool _rewardedRequestEarned = false;
    bool _bannerShown = false;
    std::string _interstitialAdPlacement = kUndefined;
    std::string _videoAdPlacement = kUndefined;
    bool _isInterstitialClicked = false;
    bool _isRewardedClicked = false;
    bool _isRewardedWatched = false;
    bool _handleRewardCondition = false;
    bool _interstitialViewPending = false;
    bool _rewardedViewPending = false;
    int _interstitialRetryAttempt = 0;
    int _videoRewardedRetryAttempt = 0;
    float _interstitialRetryIn = -1.f; // seconds to the next retry; negative: none planned
    float _rewardedRetryIn = -1.f;
    bool _internetConnectionBuffer = false;
    std::string _loadedInterstitialNetwork = kUndefined;
    std::string _loadedRewardedNetwork = kUndefined;
    int _bannerRefreshSeconds = 10;
    int _mrecRefreshSeconds = 10;
    bool _mrecShown = false;
    bool _adViewsCreated = false;
    // A full-screen ad of that kind is on screen (shown, its end not yet reported), for how long.
    bool _interstitialOnScreen = false;
    bool _rewardedOnScreen = false;
    float _interstitialOnScreenFor = 0.f;
    float _rewardedOnScreenFor = 0.f;
    platform::SubscriptionBag _disposables;
    platform::Subscription _fetchCompleted;
};

} // namespace stopgo::integration
