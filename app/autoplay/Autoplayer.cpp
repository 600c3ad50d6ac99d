#include "app/autoplay/Autoplayer.h"

#include "app/autoplay/UiTouch.h"
#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "types/LevelFinishData.h"

#include <algorithm>
#include <array>
#include <utility>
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

void Autoplayer::Hold(bool held) {
    if (held == _held) {
        return;
    }
    _held = held;
    held ? platform::Input::QueuePointerDown(TouchPoint()) : platform::Input::QueuePointerUp(TouchPoint());
}

void Autoplayer::MarkProgress() {
    _lastProgress = platform::Time::UnscaledTimeSinceStart();
}

std::string Autoplayer::Stuck() const {
    const double now = platform::Time::UnscaledTimeSinceStart();
    if (Finished() || _lastProgress < 0.0 || now - _lastProgress < kStuckAfter) {
        return {};
    }
    const std::string state(types::NameOf(gameplay::GameStateMachine::CurrentState()));
    if (!gameplay::GameManager::Instance() ||
        !platform::SceneManager::FindObjectOfType<gameplay::PlayerController>()) {
        return "waiting for the game scene";
    }
    switch (_phase) {
    case Phase::WaitingForStart:
        return "waiting for level " + std::to_string(CurrentLevelNumber()) + " to start (state " + state +
               ")";
    case Phase::Leaving:
        return "waiting to leave the " +
               std::string(_leavingComplete ? _exits.completeScreen : _exits.failedScreen) + " (state " +
               state + ")";
    case Phase::Running:
        break;
    }
    return "waiting in a run of level " + std::to_string(_levelNumber) + " (state " + state + ")";
}

void Autoplayer::Report(bool complete) {
    MarkProgress();
    if (!complete && ++_tries < kMaxTries) {
        return; // restarted without a line: only the level's last try is reported
    }
    _tries = 0;
    if (!_attemptIsBonus) {
        ++_played;
        _completed += complete ? 1 : 0;
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", platform::Time::UnscaledTimeSinceStart() - _attemptStart);
    _status("level " + std::to_string(_levelNumber) + " " + _levelName + ": " +
            (complete ? "complete" : "failed") + " coins=" + std::to_string(gameplay::LevelScore::Coins()) +
            " time=" + time);
}

int Autoplayer::CurrentLevelNumber() {
    return frame::Data::SaturatingInt::Add(frame::Data::GameValues::CurrentLevel(), 1);
}

std::string Autoplayer::Summary() const {
    return "autoplay: " + std::to_string(_completed) + " of " + std::to_string(_levels) + " levels complete";
}

void Autoplayer::BeginAttempt(const gameplay::GameManager& manager) {
    _phase = Phase::Running;
    _attemptStart = platform::Time::UnscaledTimeSinceStart();
    _levelName = manager.LevelData().levelName;
    _attemptIsBonus = manager.LevelType() == types::LevelType::Bonus;
    _levelNumber = CurrentLevelNumber();
    MarkProgress();
    _waited = 0.f;
    _forcedFor = 0.f;
    _lookahead.Reset();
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

namespace {
// The level a save card shows, or -1 when there is no readable number.
int CardLevel(std::string_view card) {
    const std::string path = std::string(card) + "/Level/Text";
    platform::GameObject* object = platform::UiPath::Find(path);
    const auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
    if (!text) {
        return -1;
    }
    return platform::NumberText::ParseInt(text->GetText()).value_or(-1);
}
} // namespace

void Autoplayer::AnswerOverlays() {
    if (!platform::UiPath::Find(_exits.conflictUseButton)) {
        _conflictShown = false;
        _conflictChosen = false;
        return;
    }
    if (!_conflictShown) {
        _conflictShown = true;
        _conflictSinceTap = kRetapAfter;
        _status("popup: " + std::string(_exits.conflictOverlay));
    }
    _conflictSinceTap += platform::Time::UnscaledDeltaTime();
    if (_conflictSinceTap < kRetapAfter) {
        return; // the last tap is still on its way through the event system
    }
    if (!_conflictChosen) {
        const int cloud = CardLevel(_exits.conflictCloudCard);
        const int local = CardLevel(_exits.conflictLocalCard);
        const std::string_view card = cloud > local ? _exits.conflictCloudCard : _exits.conflictLocalCard;
        if (UiTouch::IsTappable(card) && UiTouch::Tap(card)) {
            _conflictChosen = true;
            _conflictSinceTap = 0.f;
            _status(std::string("autoplay: save conflict, keeping the ") +
                    (cloud > local ? "cloud" : "local") + " record (level " +
                    std::to_string(std::max(cloud, local)) + ")");
        }
        return;
    }
    if (UiTouch::IsTappable(_exits.conflictUseButton) && UiTouch::Tap(_exits.conflictUseButton)) {
        _conflictSinceTap = 0.f;
    }
}

void Autoplayer::BeforeStep() {
    if (Finished()) {
        Hold(false);
        return;
    }
    if (_lastProgress < 0.0) {
        MarkProgress(); // the watch starts with the first frame it plays
    }
    if (WatchAd()) {
        return;
    }
    gameplay::GameManager* manager = gameplay::GameManager::Instance();
    auto* player = platform::SceneManager::FindObjectOfType<gameplay::PlayerController>();
    if (!manager || !player) {
        return;
    }
    const GameStateType state = gameplay::GameStateMachine::CurrentState();
    if (_phase != Phase::Running && AnswerPopups()) {
        Hold(false);
        return;
    }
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
            if (PlaySpecialLevels()) {
                return;
            }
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
            _lookahead.Observe(*player);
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

bool Autoplayer::TapSpecial(std::string_view path) {
    if (!platform::UiPath::Find(path) || !UiTouch::IsTappable(path)) {
        return false;
    }
    if (_sinceSpecialTap >= kRetapAfter && UiTouch::Tap(path)) {
        _sinceSpecialTap = 0.f;
    }
    return true;
}

bool Autoplayer::AnswerPopups() {
    // What the game may open between levels, and the buttons that move past it, the first that can
    // be tapped winning: the day's reward is claimed, offers are put off, rate-us is closed.
    struct Answer {
        std::string_view root;
        std::array<std::string_view, 2> buttons;
    };
    static constexpr std::array<Answer, 4> kAnswers{{
        {"SkinRewardPopup", {"SkinRewardPopup/ContinueButton", {}}},
        {"BonusLevelPopup", {"BonusLevelPopup/LaterButton", {}}},
        {"ChallengeLevelPopup", {"ChallengeLevelPopup/LaterButton", {}}},
        {"RateUsPopup", {"RateUsPopup/CloseButton", {}}},
    }};
    _sinceSpecialTap += platform::Time::UnscaledDeltaTime();
    if (AnswerDailyRewards()) {
        return true;
    }
    for (const auto& answer : kAnswers) {
        if (!platform::UiPath::Find(answer.root)) {
            continue;
        }
        for (const std::string_view button : answer.buttons) {
            if (!button.empty() && TapSpecial(button)) {
                break;
            }
        }
        return true; // open, or on its way out
    }
    return false;
}

bool Autoplayer::AnswerDailyRewards() {
    static constexpr std::string_view kClaim = "DailyRewardsScreen/ClaimButton";
    static constexpr std::string_view kNoThanks = "DailyRewardsScreen/NoThanksButton";
    if (!platform::UiPath::Find("DailyRewardsScreen")) {
        _dailyClaimTapped = false;
        return false;
    }
    // The day's reward once, then back to the lobby (the offers after a claim need an ad).
    if (!_dailyClaimTapped) {
        _dailyClaimTapped = TapSpecial(kClaim);
    } else if (!TapSpecial(kNoThanks)) {
        TapSpecial(kClaim);
    }
    return true;
}

bool Autoplayer::PlaySpecialLevels() {
    using frame::Data::GameValues;
    const bool bonusWaiting = GameValues::CurrentBonusLevel() < GameValues::UnlockedBonusLevelsCount() &&
                              GameValues::CurrentLevel() >= _noBonusBefore;
    if (!bonusWaiting) {
        if (platform::UiPath::Find("SpecialLevelsScreen")) {
            TapSpecial("TabBar/LobbyTab");
            return true;
        }
        return false;
    }
    if (TapSpecial("SpecialLevelsScreen/BonusPanel/PlayButton")) {
        _playTapped = true;
        return true;
    }
    if (platform::UiPath::Find("SpecialLevelsScreen")) {
        _noBonusBefore = GameValues::CurrentLevel() + 1; // shown, but nothing to play
        return true;
    }
    return TapSpecial("TabBar/SpecialLevelsTab");
}

bool Autoplayer::WatchAd() {
    const auto ad = platform::AdMediationSdk::ShowingFullscreen();
    if (!ad) {
        _adCloseWait = 0.f;
        // The game ignores touches for a moment once it has the focus back: a press then would be
        // lost and the finger would count as held without running.
        _sinceAdSettle -= platform::Time::UnscaledDeltaTime();
        if (_sinceAdSettle > 0.f) {
            Hold(false);
            return true;
        }
        return false;
    }
    _sinceAdSettle = kAdSettleSeconds;
    // Under a full-screen ad only the ad takes touches: watch it to the end, then close it.
    Hold(false);
    _adCloseWait -= platform::Time::UnscaledDeltaTime();
    if (ad->elapsed >= ad->duration && _adCloseWait <= 0.f && UiTouch::IsTappable(kAdCloseButton) &&
        UiTouch::Tap(kAdCloseButton)) {
        _adCloseWait = kRetapAfter;
    }
    return true;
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
    const bool run = SafeToRun(player);
    if (run || player.Speed() > 0.5f) {
        _waited = 0.f;
    } else if ((_waited += dt) > kMaxWait) {
        _waited = 0.f;
        _forcedFor = kDashSeconds;
    }
    if (run && !_held) {
        _rampFrom = std::max(player.Speed(), 0.f);
    }
    Hold(run);
}

bool Autoplayer::Touches(float from, float to, float ahead) const {
    return _lookahead.Hits(to, ahead) || _lookahead.Hits((from + to) * 0.5f, ahead);
}

bool Autoplayer::StopIsSafe(float distance, float speed, int frame, float step, float ramp) const {
    // The release counts from the next frame (it is queued), and the ramp's first step keeps the
    // speed it starts from; then the speed falls linearly to a standstill.
    const float fall = speed / ramp;
    for (int k = frame + 1, lag = 2; speed > 0.f; ++k) {
        const float from = distance;
        distance += speed * step;
        if (Touches(from, distance, static_cast<float>(k) * step)) {
            return false;
        }
        if (lag > 0) {
            --lag;
        } else {
            speed -= fall * step;
        }
    }
    return !_lookahead.InReach(distance);
}

bool Autoplayer::SafeToRun(const gameplay::PlayerController& player) const {
    const float step = platform::Time::DeltaTime() > 0.f ? platform::Time::DeltaTime() : 1.f / 60.f;
    const float top = player.MoveSpeed();
    const float ramp = std::max(player.ChangeSpeedDuration(), step);
    float distance = player.AbsolutePosition();
    float speed = std::max(player.Speed(), 0.f);
    // A press now ramps from the current speed, two frames on (as a release does); one held
    // already goes on with its ramp.
    const float rise = (top - (_held ? _rampFrom : speed)) / ramp;
    for (int frame = 1; frame <= kPlanFrames; ++frame) {
        if (frame > 2 || _held) {
            speed = std::min(top, speed + rise * step);
        }
        const float from = distance;
        distance += speed * step;
        if (Touches(from, distance, static_cast<float>(frame) * step)) {
            return false;
        }
        if (StopIsSafe(distance, speed, frame, step, ramp)) {
            return true;
        }
    }
    return true; // nothing in the way for as far as it plans
}

} // namespace stopgo::app
