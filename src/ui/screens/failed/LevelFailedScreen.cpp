/*
 * Shows how far a failed run got and either offers to continue it for a rewarded ad, under a
 * countdown, or pays out the run's coins. Show makes that choice; timeout, refusal, a cancelled ad
 * and a missing one all end in ChangeAdsState, which stops the countdown and pays. A watched ad
 * leads to PerformContinue, which pays nothing and revives the run. Restart goes through an
 * interstitial and then Hide, which runs the callback stored for it. The services must be injected
 * before Show for an offer to be possible.
 */
#include "ui/screens/failed/LevelFailedScreen.h"

#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/services/IAdsService.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/ILevelAchievements.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"
#include "toolkit/update/UpdateManager.h"
#include "types/LevelFinishData.h"
#include "ui/base/GroupFade.h"

#include <cmath>
#include <utility>

namespace stopgo::ui {

using namespace platform;
using frame::Data::GameValues;
using frame::Data::Hub;

namespace {

constexpr const char* kContinueTimeoutKey = "Ads_Continue_Timeout";
constexpr const char* kRevivePlacement = "revive";
constexpr const char* kInterstitialPlacement = "level_failed_screen";

// Layout parts are optional: a Ref that gives no object is passed over, here and throughout the
// screen.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (auto* b = button.Get()) {
        b->SetInteractable(interactable);
    }
}

} // namespace

LevelFailedScreen::LevelFailedScreen(const Parts& parts)
    : _playerTimerOffset(parts.playerTimerOffset), _fadeInDuration(parts.fadeInDuration),
      _fadeOutDuration(parts.fadeOutDuration), _cg(parts.cg), _noThanksTextObject(parts.noThanksTextObject),
      _hasAdsRoot(parts.hasAdsRoot), _noAdsAvailableRoot(parts.noAdsAvailableRoot),
      _continueGroup(parts.continueGroup), _percentageValueText(parts.percentageValueText),
      _playerTimerImage(parts.playerTimerImage), _timerImage(parts.timerImage),
      _noThanksButton(parts.noThanksButton), _restartButton(parts.restartButton),
      _continueButton(parts.continueButton) {}

// The update manager is registered with a bare pointer to this screen, so it must be taken out
// before the object goes.
LevelFailedScreen::~LevelFailedScreen() {
    toolkit::UpdateManager::StopUpdate(this);
}

void LevelFailedScreen::Construct(gameplay::LevelPlayTimer& levelPlayTimer,
                                  frame::IRemoteConfigProvider& remoteConfigProvider,
                                  frame::IAdsService& adsService) {
    // Only addresses are kept, so the services must outlive the screen.
    _levelPlayTimer = &levelPlayTimer;
    _remoteConfigProvider = &remoteConfigProvider;
    _adsService = &adsService;
}

void LevelFailedScreen::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &LevelFailedScreen::Construct);
    // The achievements feature may not be composed; its reports are skipped then.
    _achievementsService = scope.TryResolve<gameplay::ILevelAchievements>();
}

void LevelFailedScreen::Awake() {
    _gameManager = gameplay::GameManager::Instance();
    // The handlers capture a bare this; their subscriptions are kept in the screen's own
    // _subscriptions so that they can end with it.
    if (auto* button = _continueButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnContinueButtonClick(); });
    }
    if (auto* button = _noThanksButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnNoThanksButtonClick(); });
    }
    if (auto* button = _restartButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnRestartButtonClick(); });
    }
    // Ads closed or failing elsewhere while the screen is hidden change nothing here.
    _subscriptions += Hub::AdWatch.Subscribe([this](const types::AdWatchedData& data) {
        if (!_isHidden && data.Result == "canceled") {
            HideContinueTimer();
        }
    });
    _subscriptions += Hub::OnRewardedAdFailed.Subscribe([this](int errorCode) {
        // Only the no-fill code ends the offer. After other errors the countdown runs on, and the
        // player can press Continue again once the lock is over.
        if (!_isHidden && errorCode == kRewardedNoFillError) {
            HideContinueTimer();
        }
    });
}

int LevelFailedScreen::Percent(float progress) {
    // Single precision on purpose: 0.07f x 100 is 7 in float but a hair above 7 in double.
    const float scaled = std::ceil(progress * 100.f);
    // Written as a negation so that NaN, for which each comparison is false, also gives 0 along
    // with zero and negative progress.
    if (!(scaled > 0.f)) {
        return 0;
    }
    // The cap comes before the cast, so a huge or infinite value never reaches the conversion to
    // int.
    return scaled >= 99.f ? 99 : static_cast<int>(scaled);
}

void LevelFailedScreen::SetProgress(float progress) {
    if (auto* text = _percentageValueText.Get()) {
        text->SetText(toolkit::StringCache::CachedString(Percent(progress)) + "%");
    }
}

void LevelFailedScreen::Show() {
    // Cleared first: the ad handlers act only while this is false, and a fade-out still running
    // from the last Hide checks it before hiding the object.
    _isHidden = false;
    _isContinuePressed = false;
    SetButtonsInteractable(true);

    BaseScreen::Show();
    SetProgress(GameValues::CurrentProgress());
    if (auto* cg = _cg.Get()) {
        cg->SetAlpha(0.f);
        GroupFade::SetTakesTouches(*cg, true);
        // An earlier fade-in is stopped first, so that two tweens do not write the same alpha.
        _fadeIn.Kill();
        _fadeIn = GroupFade::To(*cg, 1.f, _fadeInDuration);
    }

    const float timeout = _remoteConfigProvider ? _remoteConfigProvider->GetFloat(kContinueTimeoutKey) : 0.f;
    // No time to decide is no offer (and the countdown never divides by zero).
    const bool offer = _adsService && _adsService->IsRewardedLoaded() && timeout > 0.f;
    SetActive(_hasAdsRoot, offer);
    SetActive(_noAdsAvailableRoot, !offer);
    if (!offer) {
        // With no offer the run cannot be continued from here, so its coins are paid at once and
        // no countdown starts.
        CollectCoins();
        return;
    }
    // Takes back what SetButtonsInteractable(true) allowed above: refusing is possible only later
    // in the countdown.
    SetActive(_noThanksTextObject, false);
    SetInteractable(_noThanksButton, false);
    // Restores the group that HideContinueTimer switched off when an earlier offer ended.
    if (auto* group = _continueGroup.Get()) {
        group->GetGameObject().SetActive(true);
        group->SetAlpha(1.f);
        group->SetInteractable(true);
    }
    // Both start equal, so the ratio runs from 1 to 0.
    _continueTimeout = timeout;
    _continueTimeLeft = timeout;
    _offerRunning = true;
    toolkit::UpdateManager::StartUpdate(this);
}

// One step of the countdown. With a timeout of 6 seconds, the refusal appears once 3 seconds or
// less remain (ratio 0.5) and the offer ends at 0. The last step may overshoot below zero, hence
// the <= tests. The flag turns away a step that arrives after the countdown was stopped.
void LevelFailedScreen::OnSystemUpdate(float deltaTime) {
    if (!_offerRunning) {
        return;
    }
    _continueTimeLeft -= deltaTime;
    const float ratio = _continueTimeLeft / _continueTimeout;
    if (auto* image = _timerImage.Get()) {
        image->SetFillAmount(ratio - _playerTimerOffset);
    }
    if (auto* image = _playerTimerImage.Get()) {
        image->SetFillAmount(ratio);
    }
    // The offer can be declined only in its second half.
    if (ratio <= 0.5f) {
        SetActive(_noThanksTextObject, true);
        SetInteractable(_noThanksButton, true);
    }
    if (_continueTimeLeft <= 0.f) {
        HideContinueTimer();
    }
}

void LevelFailedScreen::HideContinueTimer() {
    if (auto* group = _continueGroup.Get()) {
        group->SetInteractable(false);
        group->SetAlpha(0.f);
        group->GetGameObject().SetActive(false);
    }
    ChangeAdsState();
}

// The common end of an offer. The countdown stops first, so that no later step can end the offer
// again. The MRec is requested only while the screen is up, because Hide is what takes it away and
// has already run otherwise.
void LevelFailedScreen::ChangeAdsState() {
    StopCountdown();
    SetActive(_hasAdsRoot, false);
    SetActive(_noAdsAvailableRoot, true);
    CollectCoins();
    if (!_isHidden && _adsService) {
        _adsService->ShowMRec();
    }
}

// Moves the run's coins to the player's balance. With 40 coins the balance and the achievements
// each get 40 and the score drops to 0, so a repeated call, for instance from a late ad event,
// returns at the check.
void LevelFailedScreen::CollectCoins() {
    const int coins = gameplay::LevelScore::Coins();
    if (coins <= 0) {
        return;
    }
    GameValues::AddCoins(coins);
    if (_achievementsService) {
        _achievementsService->RecordCoinsCollected(coins);
    }
    // Credited once: the Fail state's zeroing then takes nothing away.
    gameplay::LevelScore::SetCoins(0);
}

void LevelFailedScreen::OnNoThanksButtonClick() {
    ChangeAdsState();
}

void LevelFailedScreen::OnContinueButtonClick() {
    // Drops repeated presses while an ad request is pending; OnRestartButtonClick respects the
    // same flag, so a restart cannot begin then either.
    if (_isContinuePressed) {
        return;
    }
    _isContinuePressed = true;
    StartRoutine(UnlockContinueLater(this));
    // The reward may come after the screen is destroyed; the Ref then gives null and nothing
    // happens.
    const Ref<LevelFailedScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            if (auto* screen = self.Get()) {
                screen->PerformContinue();
            }
        },
        kRevivePlacement);
}

void LevelFailedScreen::PerformContinue() {
    // At once: the run goes on, with the run's coins still in its score.
    BaseScreen::Hide();
    // The base Hide above skips the fade and the callback, so a stored restart is dropped here;
    // otherwise a later Hide would restart the revived run.
    _hideCallback = nullptr;
    // Raised before Revive fires, so its listeners read the new count.
    GameValues::SetReviveCount(frame::Data::SaturatingInt::Add(GameValues::ReviveCount(), 1));
    Hub::Revive.Fire();
}

void LevelFailedScreen::OnRestartButtonClick() {
    if (_isContinuePressed) {
        return;
    }
    SetInteractable(_noThanksButton, false);
    SetInteractable(_restartButton, false);
    // Only stored here: Hide runs it after the interstitial wait, or sooner if something else
    // hides the screen first.
    _hideCallback = [this] { PerformRestart(); };
    StartRoutine(RestartAfterInterstitial(this));
}

void LevelFailedScreen::PerformRestart() {
    auto* manager = Manager();
    // Without a timer the play time is reported as 0, and without a manager the countdown counts
    // as not expired.
    Hub::Restart.Fire(types::LevelFinishData(
        GameValues::CurrentProgress(), _levelPlayTimer ? _levelPlayTimer->PlayTime() : 0.f,
        GameValues::ReviveCount(), manager && manager->IsCountdownTimerExpired()));
}

void LevelFailedScreen::Hide() {
    if (_isHidden) {
        return;
    }
    if (_adsService) {
        _adsService->HideMRec();
    }
    // Set before the callback runs, so a Hide called in response to the restart returns at once.
    _isHidden = true;
    StopCountdown();
    auto* cg = _cg.Get();
    if (cg) {
        cg->SetAlpha(1.f);
        GroupFade::SetTakesTouches(*cg, false);
    }
    // Before the fade, so a restart happens at once; taken, so it runs once per press.
    if (auto callback = std::exchange(_hideCallback, nullptr)) {
        callback();
    }
    // Without a canvas group there is nothing to fade, so the object is hidden right away.
    if (!cg) {
        BaseScreen::Hide();
        return;
    }
    _fadeOut.Kill();
    const Ref<LevelFailedScreen> self(this);
    _fadeOut = GroupFade::To(*cg, 0.f, _fadeOutDuration);
    _fadeOut.OnComplete([self] {
        // Show may have reopened the screen during the fade; it must then stay visible.
        if (auto* screen = self.Get(); screen && screen->_isHidden) {
            screen->BaseScreen::Hide();
        }
    });
}

// A disabled screen must not go on counting; only a new Show starts the countdown again.
void LevelFailedScreen::OnDisable() {
    StopCountdown();
}

void LevelFailedScreen::StopCountdown() {
    _offerRunning = false;
    toolkit::UpdateManager::StopUpdate(this);
}

void LevelFailedScreen::SetButtonsInteractable(bool interactable) {
    SetInteractable(_noThanksButton, interactable);
    SetInteractable(_restartButton, interactable);
    SetInteractable(_continueButton, interactable);
}

// Takes the screen as a parameter, which the coroutine keeps across the wait. It is a bare
// pointer, so the routine must not outlive the screen.
Routine LevelFailedScreen::UnlockContinueLater(LevelFailedScreen* self) {
    // The player may try again when no ad was shown.
    co_await Seconds{kContinueLockSeconds};
    self->_isContinuePressed = false;
}

Routine LevelFailedScreen::RestartAfterInterstitial(LevelFailedScreen* self) {
    if (auto* cg = self->_cg.Get()) {
        // Blocks the whole group, Continue included, while the restart is on its way.
        cg->SetInteractable(false);
    }
    Hub::ShowInterstitial.Fire(kInterstitialPlacement);
    // Counted in frame steps, so the wait stands still while the ad pauses the game.
    float waited = 0.f;
    // Ends when the ad is over or the time limit is reached. If no ad counts as playing once Fire
    // returns, the loop is skipped and the restart follows at once.
    while (self->_adsService && self->_adsService->IsInterstitialPlaying() &&
           waited < GameValues::InterstitialWaitTime) {
        co_await NextFrame{};
        waited += Time::DeltaTime();
    }
    self->Hide();
}

// Looks the manager up again if there was none at Awake or it has gone since. The result can still
// be null, so callers must check it.
gameplay::GameManager* LevelFailedScreen::Manager() {
    if (!_gameManager) {
        _gameManager = gameplay::GameManager::Instance();
    }
    return _gameManager.Get();
}

} // namespace stopgo::ui
