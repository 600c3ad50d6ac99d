/*
 * Plays pretend ads: a request only records its placement, callbacks and frame, and OnSystemUpdate
 * ends it on a later frame, firing the hub's events and the callbacks. Requests arrive directly or
 * through the hub events that Init subscribes to, and Init also starts the updates without which
 * no ad would end. Readiness and outcome are switches shared by all instances, so they can be set
 * before a service exists.
 */
#include "frame/standins/StandInAdsService.h"

#include "frame/hub/Hub.h"
#include "frame/standins/StandInAdsSettings.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/net/Network.h"
#include "platform/sdk/dev/DevSettings.h"
#include "toolkit/update/UpdateManager.h"
#include "types/AdWatchedData.h"

#include <utility>

namespace stopgo::frame {

namespace {

using Data::Hub;
using types::AdType;

struct Switches {
    bool rewardedLoaded = false;
    bool interstitialLoaded = false;
    StandInAdsService::RewardedOutcome outcome = StandInAdsService::RewardedOutcome::Earned;
};

// Function-local, so the switches and their reset hook come into being together on first use; the
// hook puts the defaults back, which means no ad is ready.
Switches& State() {
    static Switches switches;
    static platform::StaticResetHook reset{[] { switches = Switches{}; }};
    return switches;
}

// No mediation SDK serves these views, so the network is always the "default" one.
types::AdWatchedData Report(AdType type, const std::string& placement, const char* result) {
    return {type, platform::Network::IsReachable() ? "1" : "0", placement, result, "default"};
}

} // namespace

void StandInAdsService::SetRewardedLoaded(bool loaded) {
    State().rewardedLoaded = loaded;
}

void StandInAdsService::SetRewardedOutcome(RewardedOutcome outcome) {
    State().outcome = outcome;
}

void StandInAdsService::SetInterstitialLoaded(bool loaded) {
    State().interstitialLoaded = loaded;
}

void StandInAdsService::Init() {
    // A second Init must not subscribe again, or one hub request would be handled twice. Dispose
    // leaves the flag set.
    if (std::exchange(_initialized, true)) {
        return;
    }
    // A developer can have ads ready from the start; switches set from code stay as they are.
    const auto settings = platform::DevSettings::Read<StandInAdsSettings>("standInAds");
    // The OR can only turn a switch on: false in code with true in the settings gives true. A
    // setter called after Init can still turn it off.
    State().rewardedLoaded = State().rewardedLoaded || settings.rewardedLoaded;
    State().interstitialLoaded = State().interstitialLoaded || settings.interstitialLoaded;
    _subscriptions += Hub::ShowRewardedVideo.Subscribe(
        [this](const std::function<void()>& onSuccess, const std::string& placement) {
            TryShowRewarded(onSuccess, placement, {});
        });
    _subscriptions += Hub::ShowInterstitial.Subscribe(
        [this](const std::string& placement) { ShowInterstitial(placement); });
    toolkit::UpdateManager::StartUpdate(this);
}

bool StandInAdsService::IsRewardedLoaded() const {
    // The switch is not used up by a showing, so the next ad is ready as soon as this one ends.
    return State().rewardedLoaded && !_rewardedPlaying;
}

bool StandInAdsService::TryShowRewarded(std::function<void()> onSuccessful, const std::string& placement,
                                        std::function<void(bool)> onFinished) {
    // Refused without a report, unlike the case below where no ad is loaded.
    if (_rewardedPlaying || _interstitialPlaying) {
        return false;
    }
    if (!State().rewardedLoaded) {
        Hub::AdAvailable.Fire(Report(AdType::Rewarded, placement, "not_available"));
        return false;
    }
    Hub::AdAvailable.Fire(Report(AdType::Rewarded, placement, "success"));
    _rewardedPlacement = placement;
    _onRewardedSuccessful = std::move(onSuccessful);
    _onRewardedFinished = std::move(onFinished);
    _rewardedPlaying = true;
    // Requested in frame 100, the ad ends in the first update whose frame is 101 or later.
    _rewardedFrame = platform::Time::FrameCount();
    return true;
}

void StandInAdsService::ShowInterstitial(const std::string& placement) {
    if (!State().interstitialLoaded || _rewardedPlaying || _interstitialPlaying) {
        return;
    }
    Hub::AdAvailable.Fire(Report(AdType::Interstitial, placement, "success"));
    _interstitialPlacement = placement;
    _interstitialPlaying = true;
    _interstitialFrame = platform::Time::FrameCount();
}

void StandInAdsService::OnSystemUpdate(float /*deltaTime*/) {
    // A request made earlier in this very frame waits for the next one.
    const std::int64_t frame = platform::Time::FrameCount();
    if (_rewardedPlaying && frame > _rewardedFrame) {
        Hub::AdStarted.Fire(Report(AdType::Rewarded, _rewardedPlacement, "start"));
        // The outcome is read here, not at the request, so it can still be changed while the ad is
        // pending.
        FinishRewarded(State().outcome == RewardedOutcome::Earned);
    }
    // An interstitial requested by a callback just above carries the current frame, so it waits
    // for the next update.
    if (_interstitialPlaying && frame > _interstitialFrame) {
        Hub::AdStarted.Fire(Report(AdType::Interstitial, _interstitialPlacement, "start"));
        FinishInterstitial();
    }
}

void StandInAdsService::FinishRewarded(bool earned) {
    // Taken out first: a callback may ask for the next ad at once.
    auto onSuccessful = std::exchange(_onRewardedSuccessful, nullptr);
    auto onFinished = std::exchange(_onRewardedFinished, nullptr);
    const std::string placement = _rewardedPlacement;
    if (earned) {
        Hub::AdCompleted.Fire(AdType::Rewarded, placement);
        if (onSuccessful) {
            onSuccessful();
        }
    }
    // Still set while onSuccessful runs, so a rewarded request made there is refused; one made
    // from onFinished is accepted.
    _rewardedPlaying = false;
    Hub::AdWatch.Fire(Report(AdType::Rewarded, placement, earned ? "watched" : "canceled"));
    HideMRec();
    if (onFinished) {
        onFinished(earned);
    }
}

void StandInAdsService::FinishInterstitial() {
    _interstitialPlaying = false;
    Hub::AdWatch.Fire(Report(AdType::Interstitial, _interstitialPlacement, "watched"));
    Hub::AdCompleted.Fire(AdType::Interstitial, _interstitialPlacement);
}

void StandInAdsService::Dispose() {
    // A pending rewarded ad ends unearned: its reward callback is dropped, but onFinished still
    // hears false, so its requester is not left waiting.
    if (_rewardedPlaying) {
        _onRewardedSuccessful = nullptr;
        _rewardedPlaying = false;
        if (auto onFinished = std::exchange(_onRewardedFinished, nullptr)) {
            onFinished(false);
        }
    }
    _interstitialPlaying = false;
    _subscriptions.DisposeAll();
    toolkit::UpdateManager::StopUpdate(this);
}

StandInAdsService::~StandInAdsService() {
    // Covers a service destroyed without Dispose: the update manager must not keep calling it.
    toolkit::UpdateManager::StopUpdate(this);
}

} // namespace stopgo::frame
