/*
 * Carries out changes to the day's set, either at once or after a rewarded ad. Each action
 * refreshes the day first, refuses when disposed or busy, then asks the state whether the change
 * is possible. A free reroll is applied and saved on the spot; anything else is parked in _pending
 * while the ad runs, and OnAdFinished applies it if the set is still the same. _pending is both
 * the lock and the identity of the running action, so it is compared by pointer. State, saving,
 * ads and time of day come in as functions.
 */
#include "features/dailymissions/DailyMissionsRerolls.h"

#include "frame/records/DailyMissionsProgressData.h"
#include "frame/staticdata/DailyMissionsSettings.h"

namespace stopgo::features {

// What an action remembers while its ad runs. Once RunAdFlow has returned, _pending is the owner
// and the ad's callback holds it weakly, so clearing _pending turns a late callback into a no-op.
struct DailyMissionsRerolls::Pending {
    // Held weakly: a cloud synchronisation may replace the record, and with it the state over it.
    std::weak_ptr<DailyMissionsState> state;
    // Needed besides the state pointer: one state object can move on to another set when the day
    // turns.
    std::string setInstanceId;
    Change change;
    std::function<void()> afterChange;
    // Lets RunAdFlow return the final result when the ad ends inside the _showAd call.
    DailyMissionsRerollResult result = DailyMissionsRerollResult::AdStarted;
};

// persist and notify are called without a check, so they must not be empty. An empty isEvening
// means it is never evening, which leaves rerolls open and completion by ad shut.
DailyMissionsRerolls::DailyMissionsRerolls(const frame::DailyMissionsSettings& settings, StateFn state,
                                           std::function<void()> refresh, std::function<void()> persist,
                                           std::function<void()> notify, ShowAdFn showAd,
                                           std::function<bool()> isAdPlaying,
                                           DailyMissionsState::Chooser randomIndex,
                                           std::function<bool()> isEvening)
    : _settings(settings), _state(std::move(state)), _refresh(std::move(refresh)),
      _persist(std::move(persist)), _notify(std::move(notify)), _showAd(std::move(showAd)),
      _isAdPlaying(std::move(isAdPlaying)), _randomIndex(std::move(randomIndex)),
      _isEvening(isEvening ? std::move(isEvening) : [] { return false; }) {}

bool DailyMissionsRerolls::IsBusy() const {
    return _pending != nullptr || (_isAdPlaying && _isAdPlaying());
}

bool DailyMissionsRerolls::HasFreeReroll() const {
    const auto state = _state ? _state() : nullptr;
    return state && state->HasFreeReroll();
}

// Evening separates the two actions: a reroll needs it to be false, CanCompleteWithAd needs it to
// be true.
bool DailyMissionsRerolls::CanReroll(std::string_view instanceId) const {
    const auto state = _state ? _state() : nullptr;
    return !_isEvening() && !IsBusy() && state && !state->GetRerollCandidates(instanceId).empty();
}

bool DailyMissionsRerolls::CanCompleteWithAd(std::string_view instanceId) const {
    const auto state = _state ? _state() : nullptr;
    return _isEvening() && !IsBusy() && state && state->CanCompleteWithAd(instanceId);
}

bool DailyMissionsRerolls::CanRefreshCompletedSet() const {
    const auto state = _state ? _state() : nullptr;
    return !IsBusy() && state && state->CanRefreshCompletedSet();
}

// The refresh comes first so that the checks that follow judge today's set, not one left from
// before the reset.
bool DailyMissionsRerolls::CommonStartRefusing() {
    if (_refresh) {
        _refresh();
    }
    return _disposed || IsBusy();
}

DailyMissionsRerollResult DailyMissionsRerolls::Reroll(const std::string& instanceId) {
    if (CommonStartRefusing()) {
        return Report(DailyMissionsRerollResult::Busy);
    }
    if (CanReroll(instanceId)) {
        const auto state = _state();
        if (!state->HasFreeReroll()) {
            // Copied into the change, which then depends on nothing but the state it is given when
            // the ad ends.
            auto chooser = _randomIndex;
            return RunAdFlow(
                _settings.RerollPlacement,
                [instanceId, chooser](DailyMissionsState& s) {
                    return s.TryReroll(instanceId, false, chooser);
                },
                [this] { _onRewardedRerollCompleted.Invoke(); });
        }
        // The flag is true for a free reroll and false for one paid by an ad. If the state
        // refuses, control falls through to NoReplacement and nothing is saved.
        if (state->TryReroll(instanceId, true, _randomIndex)) {
            _persist();
            return Report(DailyMissionsRerollResult::Success);
        }
    }
    return Report(DailyMissionsRerollResult::NoReplacement);
}

DailyMissionsRerollResult DailyMissionsRerolls::CompleteWithAd(const std::string& instanceId) {
    if (CommonStartRefusing()) {
        return Report(DailyMissionsRerollResult::Busy);
    }
    if (CanCompleteWithAd(instanceId)) {
        auto isEvening = _isEvening;
        return RunAdFlow(_settings.CompletePlacement,
                         [instanceId, isEvening](DailyMissionsState& s) {
                             // Evening is tested again because the ad may outlast it; the reward
                             // then ends as NoReplacement.
                             return isEvening() && s.TryCompleteWithAd(instanceId);
                         },
                         {});
    }
    return Report(DailyMissionsRerollResult::NoReplacement);
}

DailyMissionsRerollResult DailyMissionsRerolls::RefreshCompletedSet() {
    if (CommonStartRefusing()) {
        return Report(DailyMissionsRerollResult::Busy);
    }
    if (CanRefreshCompletedSet()) {
        auto chooser = _randomIndex;
        return RunAdFlow(_settings.RefreshPlacement,
                         [chooser](DailyMissionsState& s) { return s.TryRefreshCompletedSet(chooser); }, {});
    }
    return Report(DailyMissionsRerollResult::NoReplacement);
}

DailyMissionsRerollResult DailyMissionsRerolls::RunAdFlow(const std::string& placement, Change change,
                                                          std::function<void()> afterChange) {
    auto action = std::make_shared<Pending>();
    if (const auto state = _state()) {
        action->state = state;
        action->setInstanceId = state->ProgressData().SetInstanceId;
    }
    action->change = std::move(change);
    action->afterChange = std::move(afterChange);
    // Set before the ad is asked for, since the callback may run inside that call and OnAdFinished
    // ignores an action that is not pending.
    _pending = action;
    _notify();
    bool started = false;
    try {
        const std::weak_ptr<bool> alive = _alive;
        started = _showAd &&
                  _showAd(placement, [this, alive, weakAction = std::weak_ptr<Pending>(action)](bool earned) {
                      auto pending = weakAction.lock();
                      if (!alive.expired() && pending) {
                          OnAdFinished(pending, earned);
                      }
                  });
    } catch (...) {
        // Without this an error from the ad call would leave every later action Busy.
        _pending = nullptr;
        _notify();
        throw;
    }
    // For example, _showAd calls back with true at once: OnAdFinished clears _pending, stores
    // Success and reports it, and this returns Success without a second report.
    if (_pending != action) {
        return action->result; // the ad ended inside the call and has reported
    }
    if (!started) {
        _pending = nullptr;
        _notify();
        return Report(DailyMissionsRerollResult::AdUnavailable);
    }
    return Report(DailyMissionsRerollResult::AdStarted);
}

// A second callback for the same ad, or one for an earlier action, fails the pointer test and
// changes nothing.
void DailyMissionsRerolls::OnAdFinished(const std::shared_ptr<Pending>& action, bool earned) {
    if (_disposed || _pending != action) {
        return;
    }
    // Brings in a reset that passed during the ad, so the comparison below sees the new set and
    // gives Expired.
    if (_refresh) {
        _refresh();
    }
    // Released before the change and the notifications, so listeners no longer find this action
    // pending.
    _pending = nullptr;
    DailyMissionsRerollResult result = DailyMissionsRerollResult::AdCanceled;
    if (earned) {
        const auto state = _state ? _state() : nullptr;
        if (!state || state != action->state.lock() ||
            state->ProgressData().SetInstanceId != action->setInstanceId) {
            result = DailyMissionsRerollResult::Expired;
        } else if (action->change(*state)) {
            _persist();
            result = DailyMissionsRerollResult::Success;
            if (action->afterChange) {
                // Runs after the save request and before the result is reported.
                action->afterChange();
            }
        } else {
            result = DailyMissionsRerollResult::NoReplacement;
        }
    }
    action->result = result;
    _notify();
    Report(result);
}

DailyMissionsRerollResult DailyMissionsRerolls::Report(DailyMissionsRerollResult result) {
    _onResult.Invoke(result);
    return result;
}

// Later actions answer Busy, and an ad still running finds its action gone.
void DailyMissionsRerolls::Dispose() {
    _pending = nullptr;
    _disposed = true;
}

} // namespace stopgo::features
