#pragma once

#include "frame/services/IAdsService.h"
#include "platform/di/IDisposable.h"
#include "platform/rx/Subscription.h"
#include "toolkit/update/IUpdatable.h"

#include <cstdint>
#include <functional>
#include <string>

namespace stopgo::frame {

// Stands in for the ads service until the ad SDKs are integrated. It answers through the same Hub
// signals the real one fires, on the frame after the request, never inside it. What is "loaded" and
// how a rewarded view ends are class-level switches for tests; by default nothing is loaded, so
// the game offers no ads.
class StandInAdsService final : public IAdsService,
                                public toolkit::IUpdatable,
                                public platform::di::IDisposable {
public:
    enum class RewardedOutcome {
        Earned,   // watched to the end: the reward is paid, AdWatch reports "watched"
        Canceled, // closed early: no reward, AdWatch reports "canceled"
    };

    // Class-level switches, cleared by the class-level reset.
    static void SetRewardedLoaded(bool loaded);
    static void SetRewardedOutcome(RewardedOutcome outcome);
    static void SetInterstitialLoaded(bool loaded);

    // Subscribes to the Hub's ad requests and joins the per-frame dispatch; a second call does nothing.
    void Init() override;

    bool IsRewardedLoaded() const override;
    bool IsRewardedPlaying() const override { return _rewardedPlaying; }
    bool IsInterstitialPlaying() const override { return _interstitialPlaying; }

    // Refuses (false, no signal) while any ad plays; with none loaded fires AdAvailable
    // "not_available" and refuses. Otherwise the view plays out on the next frame.
    bool TryShowRewarded(std::function<void()> onSuccessful, const std::string& placement,
                         std::function<void(bool)> onFinished) override;
    // Plays when one is loaded and no ad plays; it closes on the next frame.
    void ShowInterstitial(const std::string& placement) override;
    void ShowMRec() override { _mrecShown = true; }
    void HideMRec() override { _mrecShown = false; }
    bool IsMRecShown() const { return _mrecShown; }

    void OnSystemUpdate(float deltaTime) override;
    // A pending rewarded view finishes as not earned.
    void Dispose() override;
    ~StandInAdsService() override;

private:
    void FinishRewarded(bool earned);
    void FinishInterstitial();

    bool _initialized = false;
    bool _rewardedPlaying = false;
    bool _interstitialPlaying = false;
    bool _mrecShown = false;
    std::int64_t _rewardedFrame = 0;
    std::int64_t _interstitialFrame = 0;
    std::string _rewardedPlacement;
    std::string _interstitialPlacement;
    std::function<void()> _onRewardedSuccessful;
    std::function<void(bool)> _onRewardedFinished;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::frame
