/*
 * Reacts to two hub events: a level start clears the per-level flag, and a trigger request
 * compares the current level with the remote values and opens the popup when a showing is due.
 * Init has to run first, since it makes the subscriptions. The first-shown flag in GameValues
 * moves the service from the first showing to the periodic ones, and the performed flag there ends
 * both.
 */
#include "features/rateus/RateUsService.h"

#include "features/rateus/IRateUsPopup.h"
#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"

#include <cstdint>
#include <utility>

namespace stopgo::features {

using frame::Data::GameValues;

RateUsService::RateUsService(IRateUsPopup& popup, frame::IRemoteConfigProvider& remoteConfigProvider)
    : _popup(popup), _remoteConfigProvider(remoteConfigProvider) {}

RateUsService::~RateUsService() { Dispose(); }

void RateUsService::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    GameValues::SetRateUsCounter(ShowEachX());
    Subscribe();
}

int RateUsService::ShowEachX() const { return _remoteConfigProvider.GetInt(ShowEachXKey); }

void RateUsService::Subscribe() {
    // Dropping the old subscriptions first keeps a repeated call from handling each event twice.
    _disposables.DisposeAll();
    _disposables += frame::Data::Hub::LevelStarted.Subscribe([this] { _isRateUsShownThisLevel = false; });
    _disposables += frame::Data::Hub::DetectRateUsTriggers.Subscribe([this] { DetectRateUsTriggers(); });
}

void RateUsService::Dispose() { _disposables.DisposeAll(); }

bool RateUsService::IsPeriodDue(int level, int first, int x) {
    // In 64 bits: level - first can leave the int range, and INT_MIN % -1 is undefined.
    const std::int64_t difference = static_cast<std::int64_t>(level) - first;
    // With first 5 and x 3, level 11 gives 6 % 3 = 0 and is due, while level 12 gives 1 and is
    // not.
    const std::int64_t remainder = x == 0 ? difference : difference % static_cast<std::int64_t>(x);
    return remainder == 0;
}

void RateUsService::DetectRateUsTriggers() {
    if (GameValues::RateUsPerformed()) {
        return;
    }
    const int first = _remoteConfigProvider.GetInt(FirstShowKey);
    const int level = GameValues::CurrentLevel();
    // The first showing needs no exact match: with first 5, a player already at level 9 still gets
    // it.
    if (level >= first && !GameValues::FirstRateUsShown()) {
        ShowRateUs(FirstShown, {});
    } else if (GameValues::FirstRateUsShown() && !_isRateUsShownThisLevel &&
               IsPeriodDue(level, first, ShowEachX())) {
        ShowRateUs(Periodic, {});
    } else {
        return;
    }
    GameValues::SetRateUsCounter(ShowEachX());
}

void RateUsService::ShowRateUs(std::string_view reason, std::function<void()> onClose) {
    // Both flags are set before the popup opens, so a trigger raised while it is up already counts
    // this level as served.
    _isRateUsShownThisLevel = true;
    GameValues::SetFirstRateUsShown(true);
    _popup.ShowRateUsPopup(std::string(reason), std::move(onClose));
}

} // namespace stopgo::features
