/*
 * Drives one showing of the win screen through button clicks, routines and tween ends. Show resets
 * the state of the showing, decides on the ad offer, picks the multiplier and works out the coins.
 * The plain collect pays nothing and only closes, while the multiplied collect waits for the ad
 * and then pays the difference. On an active screen both paths end in OnAfterFadeClose, which
 * loads the next level. The pending close action is kept in _hideCallback, and _restPaid and
 * _fireCallbacks guard against paying or loading twice.
 */
#include "ui/screens/complete/LevelCompleteScreen.h"

#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/services/IAdsService.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelConfig.h"
#include "frame/staticdata/SettingsManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/ILevelAchievements.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/flow/states/FinishGameState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"
#include "ui/base/GroupFade.h"
#include "ui/widgets/VisualEffectUI.h"

#include <algorithm>
#include <cstdint>

namespace stopgo::ui {

using namespace platform;
using frame::Data::GameValues;
using frame::Data::Hub;
using frame::Data::SaturatingInt;
using types::LevelType;

namespace {

constexpr const char* kRewardedChanceKey = "Level_Complete_Rewarded_Video_Chance";
constexpr const char* kFirstChanceKey = "Ads_Reward_First_Chance";
constexpr const char* kSecondChanceKey = "Ads_Reward_Second_Chance";
// The two multiplier keys are also the items of the probability table, so the drawn item can be
// passed straight to GetInt.
constexpr const char* kFirstMultiplierKey = "Ads_Reward_Multiplier_1";
constexpr const char* kSecondMultiplierKey = "Ads_Reward_Multiplier_2";
constexpr const char* kCoinsPerLevelKey = "Coins_Per_Level_Completion";

// An empty reference is skipped, since every part in Parts may be left null.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

std::string PlusCoins(int coins) {
    return "+" + toolkit::StringCache::CachedString(coins);
}

} // namespace

LevelCompleteScreen::LevelCompleteScreen(const Parts& parts)
    : _cg(parts.cg), _coinsText(parts.coinsText), _coinMultiplierText(parts.coinMultiplierText),
      _collectXButtonRoot(parts.collectXButtonRoot), _collectXButton(parts.collectXButton),
      _collectButton(parts.collectButton), _collectButtonRoot(parts.collectButtonRoot),
      _fadeInDuration(parts.fadeInDuration), _fadeOutDuration(parts.fadeOutDuration) {}

// Only the addresses are kept, so both services must outlive the screen. Until this runs they are
// null, and the methods that use them check for that.
void LevelCompleteScreen::Construct(frame::IRemoteConfigProvider& remoteConfigProvider,
                                    frame::IAdsService& adsService) {
    _remoteConfigProvider = &remoteConfigProvider;
    _adsService = &adsService;
}

void LevelCompleteScreen::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &LevelCompleteScreen::Construct);
    // The achievements feature may not be composed; its reports are skipped then.
    _achievementsService = scope.TryResolve<gameplay::ILevelAchievements>();
}

// The manager found here may be null; Manager() looks again later. The click handlers capture a
// plain this, so their subscriptions are kept in the screen's own _clicks.
void LevelCompleteScreen::Awake() {
    _gameManager = gameplay::GameManager::Instance();
    _ignoreTransition = false;
    SetActive(_collectXButtonRoot, false);
    _hideCallback = [this] { HideToInactive(); };
    if (auto* button = _collectXButton.Get()) {
        _clicks += button->OnClick().Add([this] { CollectMultipliedReward(); });
    }
    if (auto* button = _collectButton.Get()) {
        _clicks += button->OnClick().Add([this] { CollectReward(); });
    }
}

// A bonus level returns before the config and the per-level reward are looked at. For a normal
// level with a reward of 50 and 12 coins taken in the run the result is 62.
int LevelCompleteScreen::CoinsFor(LevelType type, const frame::LevelConfig* config,
                                  int coinsPerLevelCompletion, int runCoins) {
    if (type == LevelType::Bonus) {
        return runCoins;
    }
    const int difficulty = config ? static_cast<int>(config->difficulty) : 0;
    // The sum is clamped as a whole, not the base alone: a base of -80 with 30 run coins gives
    // -50, which becomes 0.
    const int coins = SaturatingInt::Add(
        gameplay::FinishGameState::BaseReward(difficulty, coinsPerLevelCompletion), runCoins);
    // A negative remote reward is a misconfiguration, never a debt shown (or multiplied) as earned.
    return std::max(coins, 0);
}

// The source is used only in the error line. There is no upper limit here, so a large configured
// value passes unchanged and the products that use it have to saturate.
int LevelCompleteScreen::ValidMultiplier(int multiplier, const std::string& source) {
    if (multiplier >= 1) {
        return multiplier;
    }
    Log::Error("[LevelCompleteScreen] the reward multiplier " +
               toolkit::StringCache::CachedString(multiplier) + " (" + source +
               ") is below 1; 1 is used, so an ad never costs coins");
    return 1;
}

// One factor is widened to 64 bits before multiplying, so the product of two ints cannot overflow
// before it is clamped. With 62 coins and a multiplier of 3 it is 186.
int LevelCompleteScreen::GetCoinsCountForRewarded() const {
    return SaturatingInt::Clamp(std::int64_t{_adsRewardMultiplier} * _coins);
}

// The offer has no flag of its own: the active state of its root is the answer. It therefore turns
// false once Hide runs or the multiplied reward starts to play.
bool LevelCompleteScreen::IsOfferMade() const {
    const auto* root = _collectXButtonRoot.Get();
    return root && root->ActiveSelf();
}

// The level type and the monetization settings must be read first, because DecideOffer,
// ChooseMultiplier and ShowCoins depend on them.
void LevelCompleteScreen::Show() {
    _isHidden = false;
    _restPaid = false;
    auto* manager = Manager();
    _levelType = manager ? manager->LevelType() : LevelType::Normal;
    const auto* settings = frame::SettingsManager::MonetizationSettings();
    _monetizationSettings = settings ? *settings : frame::MonetizationSettings{};
    // Each showing starts with the plain close, so an action left from an earlier level never pays twice.
    _hideCallback = [this] { HideToInactive(); };

    BaseScreen::Show();
    if (auto* cg = _cg.Get()) {
        GroupFade::SetTakesTouches(*cg, true);
        // An earlier fade-in must not keep writing the alpha that is set next.
        _fadeIn.Kill();
        // Shown again before anything was collected: at once.
        if (_ignoreTransition) {
            cg->SetAlpha(1.f);
        } else {
            cg->SetAlpha(0.f);
            _fadeIn = GroupFade::To(*cg, 1.f, _fadeInDuration);
        }
    }
    SetActive(_collectXButtonRoot, true);
    DecideOffer();
    ChooseMultiplier();
    ShowCoins();
    // Set only after the fade was chosen above. Either collect clears it, so the next win fades in
    // again.
    _ignoreTransition = true;
    // A collect in an earlier showing left its button disabled, so both are enabled afresh.
    SetButtonsInteractable(true);
    if (_levelType == LevelType::Normal) {
        Hub::DetectRateUsTriggers.Fire();
    }
}

// An offer needs a loaded rewarded ad. After a bonus level that is enough; otherwise a draw
// decides: with a chance of 0.3, a draw of 0.2 makes the offer and 0.45 does not. Without a config
// provider the chance is 0.
void LevelCompleteScreen::DecideOffer() {
    const bool bonus = _levelType == LevelType::Bonus;
    bool offer = false;
    if (_adsService && _adsService->IsRewardedLoaded()) {
        if (bonus) {
            offer = true;
        } else {
            const float chance =
                _remoteConfigProvider ? _remoteConfigProvider->GetFloat(kRewardedChanceKey) : 0.f;
            offer = chance > 0.f && Random::Range(0.f, 1.f) < chance;
        }
    }
    // A delay still running from an earlier showing would bring the plain collect up too soon in
    // this one.
    StopRoutine(_showCollectRewardButtonCor);
    if (offer) {
        SetActive(_collectXButtonRoot, true);
        _canShowInterstitial = bonus;
        _showCollectRewardButtonCor = StartRoutine(ShowPlainCollectLater(this));
    } else {
        // The stopped routine may have left this button hidden, and without an offer it is the
        // only way to close the screen.
        SetPlainCollectShown(true);
        _canShowInterstitial = true;
        SetActive(_collectXButtonRoot, false);
    }
}

// For a normal level this draws a config key by weight and then reads the multiplier stored under
// it. If the second key is drawn and holds 5, the badge reads "x5".
void LevelCompleteScreen::ChooseMultiplier() {
    int multiplier = 1;
    std::string source;
    if (_levelType == LevelType::Bonus) {
        multiplier = _monetizationSettings.BonusLevelAdsRewardMultiplier;
        source = "BonusLevelAdsRewardMultiplier";
    } else if (_remoteConfigProvider) {
        // The table is a member, so without the reset the entries of earlier showings would pile
        // up and distort the draw.
        _probabilityTable.Reset();
        _probabilityTable.AddChanceFor(_remoteConfigProvider->GetFloat(kFirstChanceKey), kFirstMultiplierKey);
        _probabilityTable.AddChanceFor(_remoteConfigProvider->GetFloat(kSecondChanceKey),
                                       kSecondMultiplierKey);
        source = _probabilityTable.GetRandomItem();
        // When no key was drawn, 0 is passed on deliberately: ValidMultiplier then logs the reason
        // and falls back to 1. Without a provider the multiplier stays at its initial 1 and
        // nothing is logged.
        multiplier = source.empty() ? 0 : _remoteConfigProvider->GetInt(source);
        if (source.empty()) {
            source = "both chances are 0";
        }
    }
    _adsRewardMultiplier = ValidMultiplier(multiplier, source);
    if (auto* text = _coinMultiplierText.Get()) {
        text->SetText("x" + toolkit::StringCache::CachedString(_adsRewardMultiplier));
    }
}

// Nothing is paid here. The amount is stored in _coins so that the figure shown and the later
// multiplied payment come from the same number.
void LevelCompleteScreen::ShowCoins() {
    const auto* manager = Manager();
    const int perLevel = _remoteConfigProvider ? _remoteConfigProvider->GetInt(kCoinsPerLevelKey) : 0;
    _coins = CoinsFor(_levelType, manager ? manager->CurrentLevelConfig() : nullptr, perLevel,
                      gameplay::LevelScore::Coins());
    if (auto* text = _coinsText.Get()) {
        text->SetText(PlusCoins(_coins));
    }
}

// Both buttons are disabled before the ad is requested, so a second tap cannot ask for another
// one. The payment waits for the callback.
void LevelCompleteScreen::CollectMultipliedReward() {
    _ignoreTransition = false;
    _fireCallbacks = true;
    SetButtonsInteractable(false);
    // The ad may answer after the screen is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    const Ref<LevelCompleteScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            if (auto* screen = self.Get()) {
                screen->AddMultipliedCoins();
            }
        },
        _levelType == LevelType::Bonus ? "bonus_level_reward" : "level_complete_screen");
    // The ad may not pay; the plain collect stays the way out.
    StartRoutine(EnablePlainCollectLater(this));
}

void LevelCompleteScreen::AddMultipliedCoins() {
    if (!IsActiveAndEnabled()) {
        // The screen has gone meanwhile: the watched ad still pays, without the show.
        PayMultipliedRest();
        return;
    }
    // Otherwise the delayed routine could show the plain collect again after PlayMultipliedReward
    // has hidden it.
    StopRoutine(_showCollectRewardButtonCor);
    StartRoutine(PlayMultipliedReward(this));
}

// Reached from the ad callback, from the reward show and from the close action, so the flag is set
// before paying and later calls return at once. With 62 coins and a multiplier of 3 it adds 124,
// which makes 186 with the base.
void LevelCompleteScreen::PayMultipliedRest() {
    if (_restPaid) {
        return;
    }
    _restPaid = true;
    // The base reward was paid at the finish: the player ends with multiplier x the base.
    const int rest = SaturatingInt::Clamp(std::int64_t{_coins} * (_adsRewardMultiplier - 1));
    // A multiplier of 1 or a level without coins leaves nothing to add or to report.
    if (rest <= 0) {
        return;
    }
    GameValues::AddCoins(rest);
    if (_achievementsService) {
        _achievementsService->RecordCoinsCollected(rest);
    }
}

// Runs when the fade-out ends. The rest has normally been paid by then, so the first call does
// nothing.
void LevelCompleteScreen::CollectMultiplier() {
    PayMultipliedRest();
    OnAfterFadeClose();
}

void LevelCompleteScreen::CollectReward() {
    _ignoreTransition = false;
    _fireCallbacks = true;
    if (auto* button = _collectButton.Get()) {
        button->SetInteractable(false);
    }
    // CloseAfterInterstitial runs this action once the wait is over. A Hide called in the meantime
    // picks up the same action, and _fireCallbacks lets only the first run load the level.
    _hideCallback = [this] { OnAfterFadeClose(); };
    StartRoutine(CloseAfterInterstitial(this, _levelType == LevelType::Bonus ? "bonus_level_complete_screen"
                                                                             : "level_complete_screen"));
}

// The flag is armed by a collect and cleared before the level is loaded, so a repeated or nested
// call returns early. The screen closes even when there is no manager.
void LevelCompleteScreen::OnAfterFadeClose() {
    if (!_fireCallbacks) {
        return;
    }
    _fireCallbacks = false;
    if (auto* manager = Manager()) {
        manager->LoadNextNormalLevel();
    }
    HideToInactive();
}

// Does nothing before the first Show, as _isHidden starts true. Without a canvas group there is
// nothing to fade, so the close action runs at once.
void LevelCompleteScreen::Hide() {
    if (_isHidden) {
        return;
    }
    SetActive(_collectXButtonRoot, false);
    _isHidden = true;
    auto* cg = _cg.Get();
    if (!cg) {
        if (auto callback = _hideCallback) {
            callback();
        }
        return;
    }
    cg->SetAlpha(1.f);
    GroupFade::SetTakesTouches(*cg, false);
    _fadeOut.Kill();
    const Ref<LevelCompleteScreen> self(this);
    _fadeOut = GroupFade::To(*cg, 0.f, _fadeOutDuration);
    _fadeOut.OnComplete([self] {
        auto* screen = self.Get();
        // A copy: the action may replace itself.
        if (auto callback = screen ? screen->_hideCallback : nullptr) {
            callback();
        }
    });
}

// Must call the base directly: after a fade this class's own Hide would return early on _isHidden,
// and the base would never be reached.
void LevelCompleteScreen::HideToInactive() {
    BaseScreen::Hide();
}

void LevelCompleteScreen::SetButtonsInteractable(bool interactable) {
    if (auto* button = _collectXButton.Get()) {
        button->SetInteractable(interactable);
    }
    if (auto* button = _collectButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void LevelCompleteScreen::SetPlainCollectShown(bool shown) {
    SetActive(_collectButtonRoot, shown);
}

// The button is hidden before the first wait, which leaves the offer alone on screen for 1.5 game
// seconds.
Routine LevelCompleteScreen::ShowPlainCollectLater(LevelCompleteScreen* self) {
    self->SetPlainCollectShown(false);
    co_await Seconds{kPlainCollectDelay};
    self->SetPlainCollectShown(true);
}

// Only the plain button comes back; the offer stays disabled until the next Show. If the ad has
// paid by then, the button's root is already hidden and this changes nothing visible.
Routine LevelCompleteScreen::EnablePlainCollectLater(LevelCompleteScreen* self) {
    co_await Seconds{kPlainCollectRetry};
    if (auto* button = self->_collectButton.Get()) {
        button->SetInteractable(true);
    }
}

Routine LevelCompleteScreen::PlayMultipliedReward(LevelCompleteScreen* self) {
    // With both collects hidden, neither can be pressed while the effect plays.
    self->SetPlainCollectShown(false);
    SetActive(self->_collectXButtonRoot, false);
    if (auto* text = self->_coinsText.Get()) {
        text->SetText(PlusCoins(self->GetCoinsCountForRewarded()));
    }
    // Paid before the coins fly, so the counter counts the rise up as they land.
    self->PayMultipliedRest();
    ui::VisualEffectUI::CoinsFX().Fire();
    float waited = 0.f;
    // Unscaled time lets the limit run out even while game time is stopped.
    while (ui::VisualEffectUI::AnimationActive() && waited < kCoinsEffectMaxSeconds) {
        co_await NextFrame{};
        waited += Time::UnscaledDeltaTime();
    }
    // Must be set before Hide, whose fade end runs whatever action is stored at that moment.
    self->_hideCallback = [self] { self->CollectMultiplier(); };
    self->Hide();
}

// The placement is taken by value because the routine's frame must own the string across its
// waits. The stored action is called directly, so this path closes without the fade-out.
Routine LevelCompleteScreen::CloseAfterInterstitial(LevelCompleteScreen* self, std::string placement) {
    if (auto* cg = self->_cg.Get()) {
        cg->SetInteractable(false);
    }
    if (self->_canShowInterstitial) {
        Hub::ShowInterstitial.Fire(placement);
    }
    // Counted in frame steps, so the wait stands still while the ad pauses the game.
    float waited = 0.f;
    while (self->_adsService && self->_adsService->IsInterstitialPlaying() &&
           waited < GameValues::InterstitialWaitTime) {
        co_await NextFrame{};
        waited += Time::DeltaTime();
    }
    if (auto callback = self->_hideCallback) {
        callback();
    }
}

// Looks the manager up again when the cached reference is empty. The result can still be null, and
// callers must check it.
gameplay::GameManager* LevelCompleteScreen::Manager() {
    if (!_gameManager) {
        _gameManager = gameplay::GameManager::Instance();
    }
    return _gameManager.Get();
}

} // namespace stopgo::ui
