#pragma once

#include "features/dailymissions/DailyMissionsRerollResult.h"
#include "features/dailymissions/DailyMissionsState.h"
#include "platform/rx/CallbackList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace stopgo::frame {
struct DailyMissionsSettings;
}

namespace stopgo::features {

// The three actions on the day's missions that may cost a rewarded ad: a reroll (free while free
// rerolls are left), completing a mission in the evening, and a new set once the set is claimed. One
// ad at a time; when it ends the change is applied only if the day's set is still the one the
// player saw. Every call reports one result at once, and one more when its ad ends.
class DailyMissionsRerolls {
public:
    using StateFn = std::function<std::shared_ptr<DailyMissionsState>()>;
    using ShowAdFn = std::function<bool(const std::string& placement, std::function<void(bool)> onFinished)>;

    DailyMissionsRerolls(const frame::DailyMissionsSettings& settings, StateFn state,
                         std::function<void()> refresh, std::function<void()> persist,
                         std::function<void()> notify, ShowAdFn showAd, std::function<bool()> isAdPlaying,
                         DailyMissionsState::Chooser randomIndex, std::function<bool()> isEvening);

    platform::CallbackList<DailyMissionsRerollResult>& OnResult() { return _onResult; }
    // An ad-paid reroll was applied (it counts as an ad watched).
    platform::CallbackList<>& OnRewardedRerollCompleted() { return _onRewardedRerollCompleted; }

    bool IsBusy() const;
    bool HasFreeReroll() const;
    bool CanReroll(std::string_view instanceId) const;
    bool CanCompleteWithAd(std::string_view instanceId) const;
    bool CanRefreshCompletedSet() const;

    DailyMissionsRerollResult Reroll(const std::string& instanceId);
    DailyMissionsRerollResult CompleteWithAd(const std::string& instanceId);
    DailyMissionsRerollResult RefreshCompletedSet();

    void Dispose();

private:
    struct Pending;
    using Change = std::function<bool(DailyMissionsState&)>;

    bool CommonStartRefusing();
    DailyMissionsRerollResult RunAdFlow(const std::string& placement, Change change,
                                        std::function<void()> afterChange);
    void OnAdFinished(const std::shared_ptr<Pending>& action, bool earned);
    DailyMissionsRerollResult Report(DailyMissionsRerollResult result);

    platform::CallbackList<DailyMissionsRerollResult> _onResult;
    platform::CallbackList<> _onRewardedRerollCompleted;
    const frame::DailyMissionsSettings& _settings;
    StateFn _state;
    std::function<void()> _refresh;
    std::function<void()> _persist;
    std::function<void()> _notify;
    ShowAdFn _showAd;
    std::function<bool()> _isAdPlaying;
    DailyMissionsState::Chooser _randomIndex;
    std::function<bool()> _isEvening;
    std::shared_ptr<Pending> _pending;
    // Ad callbacks hold this weakly: one that arrives after the object is gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _disposed = false;
};

} // namespace stopgo::features
