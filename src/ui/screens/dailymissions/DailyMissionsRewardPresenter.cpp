/*
 * Wraps a claim in the bookkeeping that keeps the screen busy, then hands out the won skins one
 * popup at a time. Claim counts its coin flight, runs the callback and starts the animation; the
 * landing comes back through FinishFlight. The end of a claim, a landing and a closed popup all
 * lead to TryShowChapterRewards, which does nothing until IsBusy is false. Late callbacks are
 * filtered twice: by the _alive token after Dispose, and by the generation number after
 * ForgetFlights.
 */
#include "ui/screens/dailymissions/DailyMissionsRewardPresenter.h"

#include "features/dailymissions/DailyMissionsService.h"
#include "platform/core/Log.h"
#include "types/CharacterData.h"
#include "types/EPopupType.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/popups/SkinRewardPopup.h"
#include "ui/service/UIService.h"

#include <algorithm>

namespace stopgo::ui {

namespace {
constexpr int kFlightIcons = 10;
}

DailyMissionsRewardPresenter::DailyMissionsRewardPresenter(features::DailyMissionsService* missions,
                                                           UIService* uiService, CoinsFlightAnimator* coins,
                                                           std::function<bool()> isVisible)
    : _missions(missions), _uiService(uiService), _coins(coins), _isVisible(std::move(isVisible)) {}

DailyMissionsRewardPresenter::~DailyMissionsRewardPresenter() {
    Dispose();
}

bool DailyMissionsRewardPresenter::Claim(const std::function<bool()>& claim, platform::RectTransform* origin,
                                         bool hasCoins) {
    if (_disposed || IsApplyingClaim || !claim) {
        return false;
    }
    const bool visible = _isVisible && _isVisible();
    const bool flight = hasCoins && visible && _coins && origin;
    const int generation = _generation;
    // Counted before the claim runs, so there is no moment between the claim's end and the coins'
    // start when the screen looks idle.
    if (flight) {
        ++_coinFlights;
    }
    IsApplyingClaim = true;
    bool result = false;
    try {
        result = claim();
    } catch (...) {
        // The flight is given back while IsApplyingClaim is still set, so the attempt to show
        // rewards inside FinishFlight stops at IsBusy.
        if (flight) {
            FinishFlight(generation);
        }
        IsApplyingClaim = false;
        if (!_disposed) {
            _onStateChanged.Invoke();
        }
        throw;
    }
    if (flight) {
        if (result) {
            // The animator may call back after this object is gone; the weak token is tested
            // before this is touched.
            const std::weak_ptr<bool> alive = _alive;
            _coins->Play(*origin, kFlightIcons, [this, alive, generation] {
                if (!alive.expired()) {
                    FinishFlight(generation);
                }
            });
        } else {
            FinishFlight(generation);
        }
    }
    IsApplyingClaim = false;
    if (!_disposed) {
        _onStateChanged.Invoke();
        TryShowChapterRewards();
    }
    return result;
}

void DailyMissionsRewardPresenter::FinishFlight(int generation) {
    if (_disposed || generation != _generation) {
        return; // forgotten with its generation
    }
    _coinFlights = std::max(0, _coinFlights - 1);
    _onStateChanged.Invoke();
    TryShowChapterRewards();
}

void DailyMissionsRewardPresenter::ForgetFlights() {
    // A flight started under generation 0 that lands under generation 1 is ignored, so it cannot
    // lower the count of newer flights.
    ++_generation;
    _coinFlights = 0;
}

void DailyMissionsRewardPresenter::TryShowChapterRewards() {
    if (_disposed || !_missions || !_uiService || IsBusy() || !(_isVisible && _isVisible())) {
        return;
    }
    features::DailyMissionsChapterClaimResult result;
    // With a chest, skin A and skin B queued, the chest is taken and passed over, A is shown, and
    // B waits for CloseSkin.
    while (_missions->TryTakeChapterRewardPresentation(result)) {
        if (result.Skin) {
            ShowSkin(*result.Skin);
            return;
        }
    }
}

void DailyMissionsRewardPresenter::ShowSkin(const types::CharacterData& skin) {
    const std::string& skinId = skin.Id;
    // Set before the popup is asked for, so listeners already see a busy screen. Every failure
    // below goes through CloseSkin, which clears it and moves on to the next reward.
    IsShowingSkinReward = true;
    _shownSkins.push_back(skinId);
    _onStateChanged.Invoke();
    const std::weak_ptr<bool> alive = _alive;
    BasePopup* popup = nullptr;
    try {
        popup = _uiService->ShowPopupAndGet(types::EPopupType::SkinRewardPopup, [this, alive] {
            if (!alive.expired()) {
                CloseSkin();
            }
        });
    } catch (...) {
        CloseSkin();
        throw;
    }
    auto* skinPopup = dynamic_cast<SkinRewardPopup*>(popup);
    if (!skinPopup) {
        platform::Log::Info("[DailyMissionsScreen] won the skin " + skinId +
                            "; it is unlocked, the skin reward popup cannot be shown");
        CloseSkin();
        return;
    }
    try {
        skinPopup->SetCharacter(skin);
        skinPopup->CreateModel(skin);
    } catch (...) {
        CloseSkin();
        throw;
    }
}

void DailyMissionsRewardPresenter::CloseSkin() {
    if (_disposed) {
        return;
    }
    IsShowingSkinReward = false;
    _onStateChanged.Invoke();
    TryShowChapterRewards();
}

void DailyMissionsRewardPresenter::Dispose() {
    _disposed = true;
    // Expires the token held by pending callbacks. The destructor calls Dispose again, which
    // changes nothing.
    _alive.reset();
}

} // namespace stopgo::ui
