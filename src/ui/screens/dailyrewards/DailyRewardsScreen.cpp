/*
 * Runs the daily rewards calendar from show to exit. Show fills the cards from the static data,
 * picks the buttons that fit the day and plays the entrance. A claim, direct or after a rewarded
 * video, asks the service for the result, pays it at once in Collect, and only then plays the coin
 * flight and the skin popup. Each of those paths ends in Finish, which goes to the lobby unless a
 * one-more reward can still be claimed. Callbacks that run later hold a ref to the screen and do
 * nothing once it is gone.
 */
#include "ui/screens/dailyrewards/DailyRewardsScreen.h"

#include "features/characters/CharacterService.h"
#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "types/CharacterData.h"
#include "types/EPopupType.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/popups/SkinRewardPopup.h"
#include "ui/screens/dailyrewards/DailyRewardItem.h"
#include "ui/service/UIService.h"

#include <algorithm>

namespace stopgo::ui {

using namespace platform;
using frame::Data::GameValues;
using frame::Data::Hub;

namespace {
void SetShown(const Ref<Button>& button, bool shown) {
    if (auto* b = button.Get()) {
        b->GetGameObject().SetActive(shown);
    }
}
} // namespace

DailyRewardsScreen::DailyRewardsScreen(const Parts& parts)
    : _claimButton(parts.claimButton), _claimDoubleButton(parts.claimDoubleButton),
      _claimBonusButton(parts.claimBonusButton), _claimOneMoreRewardButton(parts.claimOneMoreRewardButton),
      _noThanksButton(parts.noThanksButton), _canvasGroup(parts.canvasGroup),
      _fadeInDuration(parts.fadeInDuration), _scaleDuration(parts.scaleDuration) {
    for (DailyRewardItem* item : parts.rewardItems) {
        _rewardItems.emplace_back(item);
    }
}

void DailyRewardsScreen::Construct(features::DailyRewardsService& rewardsService, UIService& uiService,
                                   features::CharacterService& characterService,
                                   CoinsFlightAnimator& coinsFlightAnimator) {
    _rewardsService = &rewardsService;
    _uiService = &uiService;
    _characterService = &characterService;
    _coinsFlightAnimator = &coinsFlightAnimator;
}

void DailyRewardsScreen::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &DailyRewardsScreen::Construct);
}

// Injection has to come before this: without the service there is no subscription to reward
// updates, and it is not tried again later.
void DailyRewardsScreen::Awake() {
    const auto on = [this](const Ref<Button>& button, void (DailyRewardsScreen::*handler)()) {
        if (auto* b = button.Get()) {
            _clicks += b->OnClick().Add([this, handler] { (this->*handler)(); });
        }
    };
    on(_claimButton, &DailyRewardsScreen::Claim);
    on(_claimDoubleButton, &DailyRewardsScreen::ClaimDouble);
    on(_claimBonusButton, &DailyRewardsScreen::ClaimBonus);
    on(_claimOneMoreRewardButton, &DailyRewardsScreen::ClaimOneMore);
    on(_noThanksButton, &DailyRewardsScreen::NoThanks);
    if (_rewardsService) {
        _rewardsUpdated = _rewardsService->OnRewardsUpdated().Add([this] {
            // A hidden screen skips the update and loses nothing, because Show sets up the cards
            // and buttons afresh.
            if (IsVisible()) {
                RefreshAll();
            }
        });
    }
}

// The subscription and the tweens act on this screen and its children, so they are stopped before
// those go away.
void DailyRewardsScreen::OnDestroy() {
    _rewardsUpdated.Dispose();
    for (auto& tween : _tweens) {
        tween.Kill();
    }
}

// The order matters: the animation skips inactive cards and buttons, so both have to be switched
// on or off before it starts.
void DailyRewardsScreen::Show() {
    BaseScreen::Show();
    InitCards();
    SetUpButtons();
    PlayShowAnimation();
}

// Tweens end before the base hides the screen, and the list is emptied so that the next show does
// not touch old ones.
void DailyRewardsScreen::Hide() {
    for (auto& tween : _tweens) {
        tween.Kill(true);
    }
    _tweens.clear();
    BaseScreen::Hide();
}

// An index outside the cards gives null. The check comes before the cast, so -1 is never turned
// into a huge unsigned index.
DailyRewardItem* DailyRewardsScreen::Card(int index) const {
    return index >= 0 && index < CardCount() ? _rewardItems[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Cards and days are paired by position. With 7 days and 5 cards, days 6 and 7 have no card; with
// 5 days and 7 cards, the last two cards are hidden.
void DailyRewardsScreen::InitCards() {
    if (!_rewardsService) {
        return;
    }
    const auto& configs = _rewardsService->StaticData().DailyRewards;
    const std::size_t count = std::min(configs.size(), _rewardItems.size());
    for (std::size_t i = 0; i < _rewardItems.size(); ++i) {
        if (auto* item = _rewardItems[i].Get()) {
            // A card without a day stays out of sight rather than showing a day that does not exist.
            item->GetGameObject().SetActive(i < count);
            if (i < count) {
                item->Init(configs[i]);
            }
        }
    }
}

// Cards that were never given a day are passed over. The buttons follow, since a claim changes
// which of them apply.
void DailyRewardsScreen::RefreshAll() {
    for (const auto& ref : _rewardItems) {
        if (auto* item = ref.Get(); item && item->RewardConfig()) {
            item->Refresh();
        }
    }
    SetUpButtons();
}

void DailyRewardsScreen::SetUpButtons() {
    if (!_rewardsService) {
        SetShown(_noThanksButton, true);
        return;
    }
    // A claim must be possible and a current reward must exist; otherwise the screen is set up as
    // having nothing to claim today.
    const auto* current = _rewardsService->CanClaimReward() ? _rewardsService->GetCurrentReward() : nullptr;
    if (current) {
        // Skin and chest days offer a fixed bonus in place of doubling. An ordinary day with 100
        // coins offers the double button, and one with 0 coins offers neither, only the plain
        // claim.
        const bool special = current->SpecialSkin || current->DailyChest;
        SetShown(_claimButton, true);
        SetShown(_claimBonusButton, special);
        SetShown(_claimDoubleButton, !special && current->Coins > 0);
        SetShown(_claimOneMoreRewardButton, false);
        SetShown(_noThanksButton, false);
        return;
    }
    SetShown(_claimButton, false);
    SetShown(_claimDoubleButton, false);
    SetShown(_claimBonusButton, false);
    SetShown(_claimOneMoreRewardButton, _rewardsService->CanClaimOneMoreReward());
    // Whatever the calendar says, the player can always leave (there is no tab bar here).
    SetShown(_noThanksButton, true);
}

// Plays in three stages: the screen fades in, then the cards grow, then the buttons. With a fade
// of 0.3 s and a scale of 0.2 s, cards start at 0.3 s and buttons at 0.5 s.
void DailyRewardsScreen::PlayShowAnimation() {
    for (auto& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
    if (auto* group = _canvasGroup.Get()) {
        // Set at once rather than left to the tween, so the screen does not appear fully opaque
        // first.
        group->SetAlpha(0.f);
        const Ref<CanvasGroup> fade(group);
        // The tween holds a ref instead of the raw group. If the group is gone, the getter reports
        // 1, the end value, and the setter does nothing.
        _tweens.push_back(Tweens::To([fade] { return fade ? fade->Alpha() : 1.f; },
                                     [fade](float alpha) {
                                         if (auto* g = fade.Get()) {
                                             g->SetAlpha(alpha);
                                         }
                                     },
                                     1.f, _fadeInDuration)
                              .SetEase(EaseType::InExpo)
                              .SetTarget(GetGameObject()));
    }
    for (const auto& ref : _rewardItems) {
        if (auto* item = ref.Get(); item && item->GetGameObject().ActiveSelf()) {
            item->GetTransform().SetLocalScale(glm::vec3(0.f));
            _tweens.push_back(Tweens::Scale(Ref<Transform>(item->GetTransform()), 1.f, _scaleDuration)
                                  .SetDelay(_fadeInDuration)
                                  .SetEase(EaseType::OutBack)
                                  .SetTarget(item->GetGameObject()));
        }
    }
    for (const auto* button : {&_claimButton, &_claimDoubleButton, &_claimBonusButton,
                               &_claimOneMoreRewardButton, &_noThanksButton}) {
        PopIn(button->Get(), _fadeInDuration + _scaleDuration);
    }
}

// Null or inactive buttons are left alone, so callers can pass every button without checking which
// ones apply. The tween joins the shared list, which Hide and the next show clear.
void DailyRewardsScreen::PopIn(Button* button, float delay) {
    if (!button || !button->GetGameObject().ActiveSelf()) {
        return;
    }
    button->GetTransform().SetLocalScale(glm::vec3(0.f));
    _tweens.push_back(Tweens::Scale(Ref<Transform>(button->GetTransform()), 1.f, _scaleDuration)
                          .SetDelay(delay)
                          .SetEase(EaseType::OutBack)
                          .SetTarget(button->GetGameObject()));
}

// Goes by the state stored at each card's last refresh, and the first match in card order wins.
// Null means that no card shows such a day, which Collect accepts.
DailyRewardItem* DailyRewardsScreen::FirstCardIn(int state) const {
    for (const auto& ref : _rewardItems) {
        if (auto* item = ref.Get();
            item && item->RewardConfig() && static_cast<int>(item->CurrentState()) == state) {
            return item;
        }
    }
    return nullptr;
}

void DailyRewardsScreen::Claim() {
    ClaimNow(false, 0);
}

// The common path of the three ways to claim today's reward. If the service refuses, nothing is
// paid and the screen stays as it was; this also covers a claim that stopped being possible while
// a video played.
void DailyRewardsScreen::ClaimNow(bool doubled, int bonus) {
    if (!_rewardsService) {
        return;
    }
    // The card has to be found before the claim. Once rewards change, a refresh can mark it
    // Claimed, and the search for Available would miss it.
    _claimItem = Ref<DailyRewardItem>(FirstCardIn(static_cast<int>(DailyRewardItem::State::Available)));
    features::DailyRewardClaimResult result;
    if (!_rewardsService->TryClaimReward(result)) {
        return;
    }
    // Doubling passes the day's own coins as the bonus: 100 coins give a bonus of 100 and a total
    // of 200.
    Collect(result, doubled ? result.Coins : bonus);
    RefreshAll();
    // Comes after RefreshAll, which switches these two buttons on; PopIn would skip them while
    // they are inactive.
    if (_rewardsService->CanClaimOneMoreReward()) {
        PopIn(_claimOneMoreRewardButton.Get(), 0.f);
        PopIn(_noThanksButton.Get(), 0.f);
    }
}

// The claim runs only inside the video callback, so asking for a video changes nothing by itself.
// The screen may be gone by then, hence the ref.
void DailyRewardsScreen::ClaimDouble() {
    const Ref<DailyRewardsScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            if (auto* screen = self.Get()) {
                screen->ClaimNow(true, 0);
            }
        },
        "daily_reward_get_double");
}

void DailyRewardsScreen::ClaimBonus() {
    const Ref<DailyRewardsScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            if (auto* screen = self.Get()) {
                screen->ClaimNow(false, kClaimBonusAmount);
            }
        },
        "daily_reward_get_bonus");
}

// Follows the same steps as ClaimNow, but looks for the OneMore card, uses the service's separate
// claim call and adds no bonus.
void DailyRewardsScreen::ClaimOneMore() {
    const Ref<DailyRewardsScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            auto* screen = self.Get();
            if (!screen || !screen->_rewardsService) {
                return;
            }
            screen->_claimItem =
                Ref<DailyRewardItem>(screen->FirstCardIn(static_cast<int>(DailyRewardItem::State::OneMore)));
            features::DailyRewardClaimResult result;
            if (screen->_rewardsService->TryClaimOneMoreReward(result)) {
                screen->Collect(result, 0);
                screen->RefreshAll();
            }
        },
        "daily_reward_one_more");
}

void DailyRewardsScreen::NoThanks() {
    if (_uiService) {
        _uiService->ShowScreen(types::EScreenType::LobbyScreen);
    }
}

// Pays first and animates after, so leaving the screen during the flight cannot cost the player
// the reward. Whichever way it goes, it ends in the skin popup or in Finish.
void DailyRewardsScreen::Collect(const features::DailyRewardClaimResult& result, int bonus) {
    // Summed in 64 bits and then capped, because doubling can pass the int range: 1,500,000,000
    // doubled is 3,000,000,000 and is paid as 2,147,483,647.
    const std::int64_t total = std::int64_t{bonus} + result.Coins;
    if (total > 0) {
        GameValues::AddCoins(static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    }
    if (result.Skin && _characterService) {
        _characterService->UnlockCharacter(result.Skin->Id);
    }
    auto* origin = _claimItem.Get();
    // The flight depends on the day's own coins, not on the bonus: a skin day with 0 coins and a
    // bonus pays the bonus without a flight.
    if (result.Coins > 0 && origin && _coinsFlightAnimator) {
        ++_flightsStarted;
        const Ref<DailyRewardsScreen> self(this);
        // The flight ends after the caller has returned, when its local result no longer exists,
        // so the callback needs its own copy.
        const features::DailyRewardClaimResult copy = result;
        _coinsFlightAnimator->Play(origin->CoinFlightOrigin(), kFlightIcons, [self, copy] {
            if (auto* screen = self.Get()) {
                if (copy.Skin) {
                    screen->ShowSkinPopup(copy);
                } else {
                    screen->Finish();
                }
            }
        });
        return;
    }
    // No card to fly from (fewer cards than days) or nothing to fly: the reward is paid all the same.
    if (result.Skin) {
        ShowSkinPopup(result);
    } else {
        Finish();
    }
}

// Expects a result with a skin; both callers check that. The skin is already unlocked here, so the
// popup only presents it.
void DailyRewardsScreen::ShowSkinPopup(const features::DailyRewardClaimResult& result) {
    const Ref<DailyRewardsScreen> self(this);
    auto finish = [self] {
        if (auto* screen = self.Get()) {
            screen->Finish();
        }
    };
    BasePopup* popup =
        _uiService ? _uiService->ShowPopupAndGet(types::EPopupType::SkinRewardPopup, finish) : nullptr;
    // Without a UI service or a popup, Finish is called directly, so that the claim still reaches
    // its end.
    if (!popup) {
        Log::Info("[DailyRewardsScreen] won the skin " + result.Skin->Id +
                  "; it is unlocked, the skin reward popup cannot be shown");
        Finish();
        return;
    }
    if (auto* skinPopup = dynamic_cast<SkinRewardPopup*>(popup)) {
        skinPopup->SetCharacter(*result.Skin);
    }
}

// The visibility check matters because a flight or popup can end after the player has left, and a
// late call must not switch screens. While a one-more reward is open, the screen stays so that it
// can be claimed or declined.
void DailyRewardsScreen::Finish() {
    if (IsVisible() && _rewardsService && !_rewardsService->CanClaimOneMoreReward() && _uiService) {
        _uiService->ShowScreen(types::EScreenType::LobbyScreen);
    }
}

} // namespace stopgo::ui
