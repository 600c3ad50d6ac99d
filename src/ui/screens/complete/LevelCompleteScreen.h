#pragma once

#include "frame/staticdata/MonetizationSettings.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "toolkit/weighted/WeightedProbabilityTable.h"
#include "types/LevelType.h"
#include "ui/base/BaseScreen.h"

#include <functional>
#include <string>

namespace stopgo::platform {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame {
class IAdsService;
class IRemoteConfigProvider;
struct LevelConfig;
} // namespace stopgo::frame
namespace stopgo::gameplay {
class GameManager;
class ILevelAchievements;
} // namespace stopgo::gameplay

namespace stopgo::ui {

// Shown when a normal or bonus level is won, after the finish has paid the level's coins: it shows
// what was earned and may offer to multiply it for a rewarded ad. The plain collect closes it
// (after an interstitial when no offer was made, or always after a bonus level); the multiplied
// collect pays the rest of the multiplied reward once the ad has paid. Either way the next normal
// level is loaded, once.
class LevelCompleteScreen final : public BaseScreen {
public:
    static constexpr float kDefaultFadeSeconds = 2.f;
    static constexpr float kPlainCollectDelay = 1.5f;    // game seconds before the plain collect shows
    static constexpr float kPlainCollectRetry = 2.f;     // game seconds after asking for the ad
    static constexpr float kCoinsEffectMaxSeconds = 5.f; // the effect never holds the screen longer

    struct Parts {
        platform::CanvasGroup* cg = nullptr;
        platform::Text* coinsText = nullptr;
        platform::Text* coinMultiplierText = nullptr;
        platform::GameObject* collectXButtonRoot = nullptr;
        platform::Button* collectXButton = nullptr;
        platform::Button* collectButton = nullptr;
        platform::GameObject* collectButtonRoot = nullptr;
        float fadeInDuration = kDefaultFadeSeconds;
        float fadeOutDuration = kDefaultFadeSeconds;
    };

    explicit LevelCompleteScreen(const Parts& parts);

    void Construct(frame::IRemoteConfigProvider& remoteConfigProvider, frame::IAdsService& adsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowCurrencyPanel() const override { return true; }
    void Show() override;
    // Fades out (once until the next Show) and then runs the current close action.
    void Hide() override;

    int Coins() const { return _coins; }
    int Multiplier() const { return _adsRewardMultiplier; }
    bool IsOfferMade() const;
    bool CanShowInterstitial() const { return _canShowInterstitial; }
    // multiplier x coins, saturating.
    int GetCoinsCountForRewarded() const;

    // The coins a won level shows as earned: for a normal level its difficulty's reward (the remote
    // coinsPerLevelCompletion for normal, 100 hard, 120 very hard; a missing entry counts as normal,
    // as the finish pays) plus the coins taken in the run; for a bonus level the coins taken alone.
    // Saturates instead of overflowing, and is never below 0.
    static int CoinsFor(types::LevelType type, const frame::LevelConfig* config, int coinsPerLevelCompletion,
                        int runCoins);
    // A multiplier below 1 would take coins for watching an ad: it counts as 1 (with an error line).
    static int ValidMultiplier(int multiplier, const std::string& source);

protected:
    void Awake() override;

private:
    void DecideOffer();
    void ChooseMultiplier();
    void ShowCoins();
    void CollectMultipliedReward();
    void AddMultipliedCoins();
    void PayMultipliedRest();
    void CollectMultiplier();
    void CollectReward();
    void OnAfterFadeClose();
    void HideToInactive();
    void SetButtonsInteractable(bool interactable);
    void SetPlainCollectShown(bool shown);
    static platform::Routine ShowPlainCollectLater(LevelCompleteScreen* self);
    static platform::Routine EnablePlainCollectLater(LevelCompleteScreen* self);
    static platform::Routine PlayMultipliedReward(LevelCompleteScreen* self);
    static platform::Routine CloseAfterInterstitial(LevelCompleteScreen* self, std::string placement);
    gameplay::GameManager* Manager();

    platform::Ref<platform::CanvasGroup> _cg;
    platform::Ref<platform::Text> _coinsText;
    platform::Ref<platform::Text> _coinMultiplierText;
    platform::Ref<platform::GameObject> _collectXButtonRoot;
    platform::Ref<platform::Button> _collectXButton;
    platform::Ref<platform::Button> _collectButton;
    platform::Ref<platform::GameObject> _collectButtonRoot;
    float _fadeInDuration;
    float _fadeOutDuration;
    platform::Ref<gameplay::GameManager> _gameManager;
    std::function<void()> _hideCallback;
    platform::Tween _fadeIn;
    platform::Tween _fadeOut;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    frame::IAdsService* _adsService = nullptr;
    gameplay::ILevelAchievements* _achievementsService = nullptr;
    types::LevelType _levelType = types::LevelType::Normal;
    int _adsRewardMultiplier = 1;
    int _coins = 0;
    bool _isHidden = true;
    bool _fireCallbacks = false;
    bool _restPaid = false; // the multiplied rest of this showing has been paid
    platform::RoutineHandle _showCollectRewardButtonCor;
    toolkit::Probabilities::WeightedProbabilityTable<std::string> _probabilityTable;
    bool _ignoreTransition = false;
    frame::MonetizationSettings _monetizationSettings;
    bool _canShowInterstitial = true; // the plain collect asks for an interstitial
    platform::SubscriptionBag _clicks;
};

} // namespace stopgo::ui
