#pragma once

#include "platform/rx/Subscription.h"

#include <functional>
#include <string>

namespace stopgo::frame {

// The game's one gateway to advertising. The start-up sequence starts it early (the ad SDK itself
// starts later); the result screens ask it whether ads are ready or playing and drive the medium
// rectangle. Rewarded ads and interstitials are normally requested through Hub.ShowRewardedVideo and
// Hub.ShowInterstitial. Every query and request defaults to "no ads", so a service that only starts
// is a complete, if silent, ads service.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void Init() = 0;

    // A rewarded ad is ready to show now.
    virtual bool IsRewardedLoaded() const { return false; }
    // A rewarded ad / an interstitial is on screen or about to be.
    virtual bool IsRewardedPlaying() const { return false; }
    virtual bool IsInterstitialPlaying() const { return false; }

    // Shows a rewarded ad for placement; true when one was started. onSuccessful runs at most once,
    // when the reward is earned; onFinished (may be empty) runs once the ad has gone, with whether it
    // was earned. Neither runs when this returns false.
    virtual bool TryShowRewarded(std::function<void()> /*onSuccessful*/, const std::string& /*placement*/,
                                 std::function<void(bool)> /*onFinished*/) {
        return false;
    }
    // TryShowRewarded without a finished callback, its answer dropped.
    void ShowRewarded(std::function<void()> onSuccessful, const std::string& placement) {
        TryShowRewarded(std::move(onSuccessful), placement, {});
    }
    // Shows an interstitial for placement when the rules allow one and one is ready.
    virtual void ShowInterstitial(const std::string& /*placement*/) {}

    // The medium rectangle under the result screens.
    virtual void ShowMRec() {}
    virtual void HideMRec() {}

    // The banner along the bottom of the screen, for the layouts that keep clear of it.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    // Whether the banner is wanted on screen: fn hears the current value at once, then each change.
    [[nodiscard]] virtual platform::Subscription SubscribeBannerActive(std::function<void(bool)> fn) {
        fn(false);
        return {};
    }
    // A banner has loaded at least once; fn runs after each banner load.
    virtual bool IsBannerLoaded() const { return false; }
    [[nodiscard]] virtual platform::Subscription SubscribeBannerLoaded(std::function<void()> /*fn*/) {
        return {};
    }
};

} // namespace stopgo::frame
