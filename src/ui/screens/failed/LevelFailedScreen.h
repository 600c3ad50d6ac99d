#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "toolkit/update/IUpdatable.h"
#include "ui/base/BaseScreen.h"

#include <functional>
#include <string>

namespace stopgo::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame {
class IAdsService;
class IRemoteConfigProvider;
} // namespace stopgo::frame
namespace stopgo::gameplay {
class GameManager;
class ILevelAchievements;
class LevelPlayTimer;
} // namespace stopgo::gameplay

namespace stopgo::ui {

// Shown when the character was hit or the countdown ran out: how far the run got and, when a
// rewarded ad is ready, a revive offer on a countdown; watching the ad continues the run from the
// same place. When the offer ends without a continue the run's coins are credited (once) and the
// medium rectangle may show. Restart closes the screen after an interstitial and restarts the level.
class LevelFailedScreen final : public BaseScreen, public toolkit::IUpdatable {
public:
    static constexpr float kDefaultFadeSeconds = 2.f;
    static constexpr float kContinueLockSeconds = 3.f; // game seconds a continue press blocks the buttons
    static constexpr int kRewardedNoFillError = -103;  // the ad SDK's "no rewarded ad to show"

    struct Parts {
        platform::CanvasGroup* cg = nullptr;
        platform::GameObject* noThanksTextObject = nullptr;
        platform::GameObject* hasAdsRoot = nullptr;         // the revive offer
        platform::GameObject* noAdsAvailableRoot = nullptr; // shown without an offer or once it ended
        platform::CanvasGroup* continueGroup = nullptr;     // the countdown
        platform::Text* percentageValueText = nullptr;
        platform::Image* playerTimerImage = nullptr;
        platform::Image* timerImage = nullptr;
        platform::Button* noThanksButton = nullptr;
        platform::Button* restartButton = nullptr;
        platform::Button* continueButton = nullptr;
        float playerTimerOffset = 0.02f; // the outer ring runs this much ahead of the inner one
        float fadeInDuration = kDefaultFadeSeconds;
        float fadeOutDuration = kDefaultFadeSeconds;
    };

    explicit LevelFailedScreen(const Parts& parts);
    ~LevelFailedScreen() override;

    void Construct(gameplay::LevelPlayTimer& levelPlayTimer,
                   frame::IRemoteConfigProvider& remoteConfigProvider, frame::IAdsService& adsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowCurrencyPanel() const override { return true; }
    // Shows the progress the run reached (the value the PreFail state announces) and sets up the offer.
    void Show() override;
    void Hide() override;
    // "{n}%" with n = ceil(progress x 100) in single precision, at most 99: a failed run never
    // reads 100%.
    void SetProgress(float progress);
    // The countdown of the offer, while it runs.
    void OnSystemUpdate(float deltaTime) override;

    bool IsOfferRunning() const { return _offerRunning; }
    float ContinueTimeLeft() const { return _continueTimeLeft; }

    static int Percent(float progress);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HideContinueTimer();
    void ChangeAdsState();
    void CollectCoins();
    void OnContinueButtonClick();
    void OnNoThanksButtonClick();
    void OnRestartButtonClick();
    void PerformContinue();
    void PerformRestart();
    void StopCountdown();
    void SetButtonsInteractable(bool interactable);
    static platform::Routine UnlockContinueLater(LevelFailedScreen* self);
    static platform::Routine RestartAfterInterstitial(LevelFailedScreen* self);
    gameplay::GameManager* Manager();

    float _playerTimerOffset;
    float _fadeInDuration;
    float _fadeOutDuration;
    platform::Ref<platform::CanvasGroup> _cg;
    platform::Ref<platform::GameObject> _noThanksTextObject;
    platform::Ref<platform::GameObject> _hasAdsRoot;
    platform::Ref<platform::GameObject> _noAdsAvailableRoot;
    platform::Ref<platform::CanvasGroup> _continueGroup;
    platform::Ref<platform::Text> _percentageValueText;
    platform::Ref<platform::Image> _playerTimerImage;
    platform::Ref<platform::Image> _timerImage;
    platform::Ref<platform::Button> _noThanksButton;
    platform::Ref<platform::Button> _restartButton;
    platform::Ref<platform::Button> _continueButton;
    std::function<void()> _hideCallback;
    platform::Ref<gameplay::GameManager> _gameManager;
    gameplay::LevelPlayTimer* _levelPlayTimer = nullptr;
    gameplay::ILevelAchievements* _achievementsService = nullptr;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    frame::IAdsService* _adsService = nullptr;
    float _continueTimeout = 0.f;
    float _continueTimeLeft = 0.f;
    platform::Tween _fadeIn;
    platform::Tween _fadeOut;
    bool _isHidden = true;
    bool _isContinuePressed = false;
    bool _offerRunning = false; // registered for the countdown
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
