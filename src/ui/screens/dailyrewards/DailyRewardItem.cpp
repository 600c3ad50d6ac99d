/*
 * Turns a day's config and the rewards service's present answers into what one card shows. Init
 * stores the config and calls Refresh, which first works out the reward and then the state. The
 * state decides which groups of objects are on, the tint and the rays. Refresh can be repeated
 * after a claim, because it recomputes everything from the config and the service.
 */
#include "ui/screens/dailyrewards/DailyRewardItem.h"

#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"
#include "ui/screens/dailyrewards/DailyChestTooltip.h"
#include "ui/screens/dailyrewards/DailyChestView.h"
#include "ui/screens/dailyrewards/DailyRewardCoinsView.h"
#include "ui/screens/dailyrewards/DailyRewardSkinView.h"

namespace stopgo::ui {

using namespace platform;

namespace {
template <class T> std::vector<Ref<T>> Refs(const std::vector<T*>& objects) {
    std::vector<Ref<T>> refs;
    for (T* object : objects) {
        refs.emplace_back(object);
    }
    return refs;
}

// Entries whose object is gone are skipped, so a partly built card still updates the rest.
void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& ref : objects) {
        if (auto* object = ref.Get()) {
            object->SetActive(active);
        }
    }
}
} // namespace

DailyRewardItem::DailyRewardItem(const Parts& parts)
    : _nonActiveElements(Refs(parts.nonActiveElements)), _activeElements(Refs(parts.activeElements)),
      _nextElements(Refs(parts.nextElements)), _claimedElements(Refs(parts.claimedElements)),
      _claimedFadeElements(Refs(parts.claimedFadeElements)), _claimedFadeColor(parts.claimedFadeColor),
      _coinsView(parts.coinsView), _skinView(parts.skinView), _chestView(parts.chestView),
      _dayText(parts.dayText) {}

void DailyRewardItem::Construct(features::DailyRewardsService& rewardsService) {
    _rewardsService = &rewardsService;
}

void DailyRewardItem::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &DailyRewardItem::Construct);
}

// The screen calls this at each show. The flag has to be set before Refresh, which returns early
// without it. If the service is not injected yet, the config is still kept for a later Refresh.
void DailyRewardItem::Init(const frame::DailyRewardConfig& config) {
    _rewardConfig = config;
    _hasConfig = true;
    if (auto* text = _dayText.Get()) {
        text->SetText("DAY " + toolkit::StringCache::CachedString(config.Day));
    }
    Refresh();
}

void DailyRewardItem::Refresh() {
    if (!_hasConfig || !_rewardsService) {
        return;
    }
    UpdateRewardView();
    UpdateState();
}

// A skin that can no longer be given is replaced by the fallback coins. With 100 coins on a
// special skin day and a fallback of 50, the card shows the skin and 100 while a special skin is
// left, then no skin and 150.
void DailyRewardItem::UpdateRewardView() {
    const auto& config = _rewardConfig;
    const int fallback = _rewardsService->StaticData().FallbackCoinsAmount;
    const bool specialLeft = config.SpecialSkin && _rewardsService->HasSpecialSkinReward();
    const int coins = config.Coins + (config.SpecialSkin && !specialLeft ? fallback : 0);
    if (auto* view = _coinsView.Get()) {
        view->SetActive(coins > 0);
        view->SetAmount(coins);
    }
    if (auto* view = _skinView.Get()) {
        view->SetActive(specialLeft);
    }
    if (auto* view = _chestView.Get()) {
        view->SetActive(config.DailyChest);
        if (config.DailyChest) {
            const bool commonLeft = _rewardsService->HasCommonSkinReward();
            // The chest has its own coins from the chest config, and its fallback depends on
            // common skins, not special ones. These amounts go to the tooltip and are not added to
            // the coins view.
            view->SetCoins(_rewardsService->DailyChestConfig().Coins + (commonLeft ? 0 : fallback));
            view->SetSkin(commonLeft);
        }
    }
}

void DailyRewardItem::UpdateState() {
    const auto& config = _rewardConfig;
    // The first match wins, so a claimed day stays Claimed whatever the other two checks would
    // say, and a day matching none is Locked.
    _state = _rewardsService->IsClaimed(config)     ? State::Claimed
             : _rewardsService->IsAvailable(config) ? State::Available
             : _rewardsService->IsOneMore(config)   ? State::OneMore
                                                    : State::Locked;
    // The groups are switched one after another, so an object listed in two of them ends with the
    // value of the later call. Keep the lists separate.
    SetActiveAll(_nonActiveElements, _state == State::Locked);
    SetActiveAll(_activeElements, _state == State::Available);
    SetActiveAll(_nextElements, _state == State::OneMore);
    SetActiveAll(_claimedElements, _state == State::Claimed);
    // White is set for the other states, so that a card reused for an unclaimed day loses the
    // claimed tint.
    const glm::vec4 tint = _state == State::Claimed ? _claimedFadeColor : glm::vec4(1.f);
    for (const auto& ref : _claimedFadeElements) {
        if (auto* graphic = ref.Get()) {
            graphic->SetColor(tint);
        }
    }
    SetRays(_state == State::Available || _state == State::OneMore);
}

void DailyRewardItem::SetRays(bool on) {
    if (auto* view = _coinsView.Get()) {
        view->SetRays(on);
    }
    if (auto* view = _skinView.Get()) {
        view->SetRays(on);
    }
    if (auto* view = _chestView.Get()) {
        view->SetRays(on);
    }
}

// The coins view is used even while it is switched off, as on a day that shows no coins.
RectTransform& DailyRewardItem::CoinFlightOrigin() {
    if (auto* view = _coinsView.Get()) {
        return RectTransform::Of(view->GetGameObject());
    }
    return RectTransform::Of(GetGameObject());
}

} // namespace stopgo::ui
