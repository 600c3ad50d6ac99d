#pragma once

#include "platform/rx/CallbackList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::platform {
class RectTransform;
}
namespace stopgo::features {
class DailyMissionsService;
}
namespace stopgo::types {
struct CharacterData;
}

namespace stopgo::ui {

class CoinsFlightAnimator;
class UIService;

// Runs a claim of the missions screen with its coin flight, knows when the screen is busy (a claim
// being applied, coins in the air, a skin popup open), and shows the chapter skins won, one popup
// after another, once the coins have landed.
class DailyMissionsRewardPresenter {
public:
    // Any pointer may be null; isVisible tells whether the screen is there to fly from.
    DailyMissionsRewardPresenter(features::DailyMissionsService* missions, UIService* uiService,
                                 CoinsFlightAnimator* coins, std::function<bool()> isVisible);
    ~DailyMissionsRewardPresenter();
    DailyMissionsRewardPresenter(const DailyMissionsRewardPresenter&) = delete;
    DailyMissionsRewardPresenter& operator=(const DailyMissionsRewardPresenter&) = delete;

    platform::CallbackList<>& OnStateChanged() { return _onStateChanged; }

    // Runs claim; with hasCoins and an origin on a visible screen, flies 10 coins from origin. The
    // claim's result (false when it threw: the error goes on to the caller).
    bool Claim(const std::function<bool()>& claim, platform::RectTransform* origin, bool hasCoins);
    // Shows the next won skin unless busy or hidden; coin rewards are only taken from the queue.
    void TryShowChapterRewards();
    // Forgets the flights in the air: a flight the engine killed (a reload) would never land, and
    // the screen would stay busy for good.
    void ForgetFlights();
    void Dispose();

    bool IsBusy() const { return IsApplyingClaim || IsShowingSkinReward || _coinFlights > 0; }
    int CoinFlights() const { return _coinFlights; }
    // The skins shown so far, in order (tests and the log).
    const std::vector<std::string>& ShownSkins() const { return _shownSkins; }

    bool IsApplyingClaim = false;
    bool IsShowingSkinReward = false;

private:
    void FinishFlight(int generation);
    void ShowSkin(const types::CharacterData& skin);
    void CloseSkin();

    platform::CallbackList<> _onStateChanged;
    features::DailyMissionsService* _missions;
    UIService* _uiService;
    CoinsFlightAnimator* _coins;
    std::function<bool()> _isVisible;
    int _coinFlights = 0;
    int _generation = 0;
    bool _disposed = false;
    std::vector<std::string> _shownSkins;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::ui
