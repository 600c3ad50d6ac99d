#include "app/autoplay/Autoplayer.h"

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

Autoplayer::Autoplayer(int levels, StatusFn status) : _levels(levels), _status(std::move(status)) {}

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
    ++_played;
    _completed += complete ? 1 : 0;
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", platform::Time::UnscaledTimeSinceStart() - _attemptStart);
    _status("level " + std::to_string(_played) + " " + _levelName + ": " +
            (complete ? "complete" : "failed") + " coins=" + std::to_string(gameplay::LevelScore::Coins()) +
            " time=" + time);
}

std::string Autoplayer::Summary() const {
    return "autoplay: " + std::to_string(_completed) + "/" + std::to_string(_levels) + " complete";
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
    if (_phase == Phase::WaitingForStart) {
        Hold(false);
        if (state == GameStateType::Start && manager->Play()) {
            _phase = Phase::Running;
            _attemptStart = platform::Time::UnscaledTimeSinceStart();
            _levelName = manager->LevelData().levelName;
            _waited = 0.f;
            _forcedFor = 0.f;
            _inAttraction = 0.f;
            _waitPosition = -1.f;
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
    case GameStateType::PreFail: {
        Hold(false);
        Report(false);
        _phase = Phase::WaitingForStart;
        // As the level-failed screen's restart: the same level, from its start.
        using frame::Data::GameValues;
        frame::Data::Hub::Restart.Fire(types::LevelFinishData(GameValues::CurrentProgress(), 0.f,
                                                              GameValues::ReviveCount(),
                                                              manager->IsCountdownTimerExpired()));
        return;
    }
    case GameStateType::Complete:
        Hold(false);
        Report(true);
        _phase = Phase::WaitingForStart;
        if (!Finished()) {
            // As the level-complete screen when it closes.
            manager->LoadNextNormalLevel();
        }
        return;
    case GameStateType::Attraction:
        Hold(false);
        _inAttraction += platform::Time::UnscaledDeltaTime();
        if (_inAttraction > kAttractionWait) {
            manager->SetState(GameStateType::Complete);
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
