#include "app/autoplay/Autoplayer.h"

#include "app/autoplay/UiTouch.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiPath.h"
#include "types/LevelFinishData.h"

#include <algorithm>
#include <cstdio>

namespace stopgo::app {

using types::GameStateType;

namespace {
glm::vec2 TouchPoint() {
    const auto rect = platform::Device::SafeArea();
    return {rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.6f};
}
} // namespace

Autoplayer::Autoplayer(int levels, StatusFn status) : Autoplayer(levels, std::move(status), Exits{}) {}

Autoplayer::Autoplayer(int levels, StatusFn status, Exits exits)
    : _levels(levels), _status(std::move(status)), _exits(exits) {}

float Autoplayer::LookaheadFor(float speed, float changeSpeedDuration) {
    // A linear ramp to a stop covers half the speed times its duration, plus a frame of lag for the
    // queued release and one for the ramp's first step.
    return speed * changeSpeedDuration * 0.5f + speed * 2.f / 60.f + kSafetyMargin;
}

void Autoplayer::Hold(bool held) {
    if (held == _held) {
        return;
    }
    _held = held;
    held ? platform::Input::QueuePointerDown(TouchPoint()) : platform::Input::QueuePointerUp(TouchPoint());
}

void Autoplayer::Report(bool complete) {
    if (!complete && ++_tries < kMaxTries) {
        return; // restarted without a line: only the level's last try is reported
    }
    _tries = 0;
    ++_played;
    _completed += complete ? 1 : 0;
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", platform::Time::UnscaledTimeSinceStart() - _attemptStart);
    _status("level " + std::to_string(_levelNumber) + " " + _levelName + ": " +
            (complete ? "complete" : "failed") + " coins=" + std::to_string(gameplay::LevelScore::Coins()) +
            " time=" + time);
}

std::string Autoplayer::Summary() const {
    return "autoplay: " + std::to_string(_completed) + " of " + std::to_string(_levels) + " levels complete";
}

void Autoplayer::BeginAttempt(const gameplay::GameManager& manager) {
    _phase = Phase::Running;
    _attemptStart = platform::Time::UnscaledTimeSinceStart();
    _levelName = manager.LevelData().levelName;
    _levelNumber = frame::Data::GameValues::CurrentLevel() + 1;
    _waited = 0.f;
    _forcedFor = 0.f;
    _waitPosition = -1.f;
    _playTapped = false;
    ResetPress();
}

void Autoplayer::ResetPress() {
    _buttonWaited = 0.f;
    _sinceTap = 0.f;
    _tapped = false;
}

Autoplayer::Press Autoplayer::PressButton(std::string_view screen, std::string_view button) {
    const float dt = platform::Time::UnscaledDeltaTime();
    _buttonWaited += dt;
    _sinceTap += dt;
    if (platform::UiPath::Find(button)) {
        if ((!_tapped || _sinceTap >= kRetapAfter) && UiTouch::IsTappable(button) && UiTouch::Tap(button)) {
            _tapped = true;
            _sinceTap = 0.f;
            return Press::Tapped;
        }
        return Press::Waiting;
    }
    // Once tapped, the button's own work is under way (its screen may be closing): never do it twice.
    if (_tapped || (platform::UiPath::Find(screen) && _buttonWaited < kButtonWait)) {
        return Press::Waiting;
    }
    return Press::Absent;
}

void Autoplayer::Leave(bool complete, gameplay::GameManager& manager) {
    if (_phase != Phase::Leaving) {
        _phase = Phase::Leaving;
        _leavingComplete = complete;
        ResetPress();
    }
    const Press press = complete ? PressButton(_exits.completeScreen, _exits.collectButton)
                                 : PressButton(_exits.failedScreen, _exits.restartButton);
    if (press != Press::Absent) {
        return;
    }
    _phase = Phase::WaitingForStart;
    ResetPress();
    if (complete) {
        // As the level-complete screen when it closes.
        manager.LoadNextNormalLevel();
        return;
    }
    // As the level-failed screen's restart: the same level, from its start.
    using frame::Data::GameValues;
    frame::Data::Hub::Restart.Fire(types::LevelFinishData(
        GameValues::CurrentProgress(), 0.f, GameValues::ReviveCount(), manager.IsCountdownTimerExpired()));
}

void Autoplayer::BeforeStep() {
    if (Finished()) {
        Hold(false);
        return;
    }
    gameplay::GameManager* manager = gameplay::GameManager::Instance();
    auto* player = platform::SceneManager::FindObjectOfType<gameplay::PlayerController>();
    if (!manager || !player) {
        return;
    }
    const GameStateType state = gameplay::GameStateMachine::CurrentState();
    if (_phase == Phase::Leaving) {
        Hold(false);
        if (state != GameStateType::Start) {
            Leave(_leavingComplete, *manager);
            return;
        }
        // The screen's button has loaded the level: start it below.
        _phase = Phase::WaitingForStart;
        ResetPress();
    }
    if (_phase == Phase::WaitingForStart) {
        Hold(false);
        if (state == GameStateType::Launch && _playTapped) {
            BeginAttempt(*manager); // the Play tap launched it
        } else if (state == GameStateType::Start) {
            const Press press = PressButton(_exits.lobbyScreen, _exits.playButton);
            _playTapped = _playTapped || press == Press::Tapped;
            if (press == Press::Absent && manager->Play()) {
                BeginAttempt(*manager);
            }
        }
        return;
    }

    const bool timedOut = platform::Time::UnscaledTimeSinceStart() - _attemptStart > kAttemptTimeout;
    switch (state) {
    case GameStateType::Launch:
    case GameStateType::Revive:
        if (!timedOut) {
            Drive(*player);
            return;
        }
        [[fallthrough]];
    case GameStateType::PreFail:
        Hold(false);
        Report(false);
        Leave(false, *manager);
        return;
    case GameStateType::Complete:
        Hold(false);
        Report(true);
        if (Finished()) {
            _phase = Phase::WaitingForStart;
        } else {
            Leave(true, *manager);
        }
        return;
    default:
        // The finish run-out goes on by itself.
        Hold(false);
        return;
    }
}

void Autoplayer::Drive(gameplay::PlayerController& player) {
    const float dt = platform::Time::UnscaledDeltaTime();
    if (gameplay::PlayerController::DisableControlling() || player.IsHit()) {
        // A press made now would be ignored and then count as held; press afresh once it counts.
        Hold(false);
        return;
    }
    if (_forcedFor > 0.f) {
        _forcedFor -= dt;
        Hold(true);
        return;
    }
    const float speed = std::max(player.Speed(), 0.f);
    const float range =
        LookaheadFor(std::max(speed, player.MoveSpeed() * 0.5f), player.ChangeSpeedDuration());
    _lookahead.Probe(player, range, _blocked);
    const bool standing = speed < 0.5f;
    if (!standing) {
        _waitPosition = -1.f;
    } else if (player.AbsolutePosition() != _waitPosition) {
        _waitPosition = player.AbsolutePosition();
        _persistent = _blocked;
        _waited = 0.f;
    } else {
        for (std::size_t i = 0; i < _persistent.size() && i < _blocked.size(); ++i) {
            _persistent[i] = _persistent[i] && _blocked[i];
        }
        _waited += dt;
    }
    bool clear = true;
    bool throughPersistent = false;
    for (std::size_t i = 0; i < _blocked.size() && clear; ++i) {
        const bool ignored =
            standing && _waited > kPersistentAfter && i < _persistent.size() && _persistent[i];
        clear = !_blocked[i] || ignored;
        throughPersistent = throughPersistent || (_blocked[i] && ignored);
    }
    if (clear) {
        // Past a part that never leaves the road there is no stopping halfway: commit to the dash.
        _forcedFor = throughPersistent ? kDashSeconds : 0.f;
        Hold(true);
        return;
    }
    Hold(false);
    if (standing && _waited > kMaxWait) {
        _waited = 0.f;
        _forcedFor = 1.f;
    }
}

} // namespace stopgo::app
