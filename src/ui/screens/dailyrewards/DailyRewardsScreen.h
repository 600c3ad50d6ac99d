#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/BaseScreen.h"

#include <vector>

namespace stopgo::platform {
class Button;
class CanvasGroup;
} // namespace stopgo::platform
namespace stopgo::features {
class CharacterService;
class DailyRewardsService;
struct DailyRewardClaimResult;
} // namespace stopgo::features

namespace stopgo::ui {

class CoinsFlightAnimator;
class DailyRewardItem;
class UIService;

// The daily-rewards calendar, one card per day: the player takes the day's reward plainly, doubled
// for a rewarded ad, or with 300 bonus coins for an ad on a chest or skin day; after the day's claim
// the next day can be taken at once for an ad. The calendar only records a claim; this screen pays
// it (coins, skin), flies the coins to the counter, shows a won skin, and goes back to the lobby,
// unless the one-more reward is still open. There is always a way back to the lobby.
class DailyRewardsScreen final : public BaseScreen {
public:
    static constexpr int kClaimBonusAmount = 300;
    static constexpr int kFlightIcons = 10;
    static constexpr float kDefaultFadeInDuration = 0.6f;
    static constexpr float kDefaultScaleDuration = 0.3f;

    struct Parts {
        std::vector<DailyRewardItem*> rewardItems; // in day order
        platform::Button* claimButton = nullptr;
        platform::Button* claimDoubleButton = nullptr;
        platform::Button* claimBonusButton = nullptr;
        platform::Button* claimOneMoreRewardButton = nullptr;
        platform::Button* noThanksButton = nullptr;
        platform::CanvasGroup* canvasGroup = nullptr;
        float fadeInDuration = kDefaultFadeInDuration;
        float scaleDuration = kDefaultScaleDuration;
    };

    explicit DailyRewardsScreen(const Parts& parts);

    void Construct(features::DailyRewardsService& rewardsService, UIService& uiService,
                   features::CharacterService& characterService, CoinsFlightAnimator& coinsFlightAnimator);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowCurrencyPanel() const override { return true; }
    void Show() override;
    void Hide() override;

    // Button handlers (the buttons' clicks call them).
    void Claim();
    void ClaimDouble();
    void ClaimBonus();
    void ClaimOneMore();
    void NoThanks();

    int CardCount() const { return static_cast<int>(_rewardItems.size()); }
    DailyRewardItem* Card(int index) const;
    // Coin flights started since the screen was made (tests).
    int FlightsStarted() const { return _flightsStarted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitCards();
    void RefreshAll();
    void SetUpButtons();
    void PlayShowAnimation();
    void PopIn(platform::Button* button, float delay);
    DailyRewardItem* FirstCardIn(int state) const;
    // The plain claim; doubled pays the result's coins once more, else bonus is added.
    void ClaimNow(bool doubled, int bonus);
    void Collect(const features::DailyRewardClaimResult& result, int bonus);
    void ShowSkinPopup(const features::DailyRewardClaimResult& result);
    void Finish();

    std::vector<platform::Ref<DailyRewardItem>> _rewardItems;
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::Button> _claimDoubleButton;
    platform::Ref<platform::Button> _claimBonusButton;
    platform::Ref<platform::Button> _claimOneMoreRewardButton;
    platform::Ref<platform::Button> _noThanksButton;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _fadeInDuration;
    float _scaleDuration;
    features::DailyRewardsService* _rewardsService = nullptr;
    UIService* _uiService = nullptr;
    features::CharacterService* _characterService = nullptr;
    CoinsFlightAnimator* _coinsFlightAnimator = nullptr;
    platform::Ref<DailyRewardItem> _claimItem;
    platform::SubscriptionBag _clicks;
    platform::Subscription _rewardsUpdated;
    std::vector<platform::Tween> _tweens;
    int _flightsStarted = 0;
};

} // namespace stopgo::ui
