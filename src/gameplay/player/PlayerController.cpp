/*
 * Drives the player along the road: touches and game events choose a target speed, a ramp routine
 * feeds it to the spline follower, and progress and trail are read back from the follower's
 * position. SetSpline comes first, then PlaceOnStart, which finds the start and finish on that
 * road, then Launch. A hit leads through StopOnFail to Destroyed, with Revive as the way back into
 * the run; the finish point starts a run-out that ends in AttractionReached. A class-level lock
 * keeps the pointer handlers from changing the speed during these stages.
 */
#include "gameplay/player/PlayerController.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/GameSettings.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/pickups/PickupObject.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CustomTrail.h"
#include "gameplay/player/GodModeGate.h"
#include "gameplay/player/PlayerLayers.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "toolkit/update/UpdateManager.h"
#include "types/ControlPointTypeEnum.h"

#include <algorithm>
#include <cmath>

namespace stopgo::gameplay {

using frame::Data::GameValues;
using frame::Data::Hub;
using types::ControlPointTypeEnum;

PlayerController::Signal<float> PlayerController::SpeedChanged;
PlayerController::Signal<> PlayerController::FinishReached;
PlayerController::Signal<> PlayerController::AttractionReached;
PlayerController::Signal<> PlayerController::HitObstacle;
PlayerController::Signal<> PlayerController::Destroyed;

namespace {
// The lock starts closed; PlaceOnStart opens it, at once or through ReleaseControlRoutine, and so
// does Revive.
bool g_disableControlling = true;
[[maybe_unused]] platform::StaticResetHook reset{[] {
    g_disableControlling = true;
    PlayerController::SpeedChanged.Clear();
    PlayerController::FinishReached.Clear();
    PlayerController::AttractionReached.Clear();
    PlayerController::HitObstacle.Clear();
    PlayerController::Destroyed.Clear();
}};

// Both trail writers go through this, so the stretch drawn at placement and the one drawn during
// the run join at the same height.
glm::vec3 Raised(glm::vec3 p) {
    return p + glm::vec3(0.f, PlayerController::kTrailHeight, 0.f);
}
} // namespace

bool PlayerController::DisableControlling() {
    return g_disableControlling;
}
void PlayerController::SetDisableControlling(bool disable) {
    g_disableControlling = disable;
}

// ---- Wiring ---------------------------------------------------------------------------------------

void PlayerController::Wire(Character* character, DestroyEffect* destroyEffect,
                            platform::SplineFollower* splineController) {
    _character = character;
    _destroyEffectPlayer = destroyEffect;
    _splineController = splineController;
}

void PlayerController::InjectDependencies(platform::di::Scope& scope) {
    if (auto* service = scope.TryResolve<frame::IStaticDataService>()) {
        Construct(*service);
    }
}

void PlayerController::Construct(frame::IStaticDataService& staticDataService) {
    _staticDataService = &staticDataService;
}

const frame::GameSettings& PlayerController::Settings() const {
    // Stands in until a service is injected; static, so the returned reference stays valid after
    // the call.
    static const frame::GameSettings defaults{};
    return _staticDataService ? _staticDataService->SettingsStaticData().GameSettings : defaults;
}

float PlayerController::GodModeMoveSpeed() const {
    return Settings().GodModeParameters.MoveSpeed;
}

Character* PlayerController::GetCharacter() const {
    return _character.Get();
}

platform::SplineFollower* PlayerController::SplineController() const {
    if (auto* follower = _splineController.Get()) {
        return follower;
    }
    return GetGameObject().GetComponent<platform::SplineFollower>();
}

platform::SplineComputer* PlayerController::Road() const {
    return _spline.Get();
}

// ---- Lifecycle ------------------------------------------------------------------------------------

void PlayerController::Awake() {
    // Parts set through Wire win; only the gaps are filled from this object.
    if (!_splineController) {
        _splineController = GetGameObject().GetComponent<platform::SplineFollower>();
    }
    if (!_character) {
        _character = GetGameObject().GetComponent<Character>();
    }
    SubscribeToInputEvents();
    _revive = Hub::Revive.Subscribe([this] { Revive(); });
    if (platform::SplineFollower* follower = SplineController()) {
        // The listener is tied to the follower known at this moment. A follower wired in after
        // Awake would move the player but never report the finish point.
        _controlPoint = follower->OnNode().Add([this](int index) { OnControlPoint(index); });
    }
    _playerLayerIndex = PlayerLayers::Player();
    _obstacleLayerIndex = PlayerLayers::Obstacles();
    // One buffer serves both trail writers, which clear it and fill it again, so ordinary frames
    // need no new memory.
    _trailScratch.reserve(64);
}

void PlayerController::Start() {
    const frame::PlayerParameters& parameters = Settings().PlayerParameters;
    // These three are copied once, so later changes to the settings do not reach them, while the
    // god-mode speed is read afresh on each use.
    _moveSpeed = parameters.MoveSpeed;
    _stopSpeed = parameters.StopSpeed;
    _changeSpeedDuration = parameters.ChangeSpeedDuration;
}

void PlayerController::OnEnable() {
    toolkit::UpdateManager::StartUpdate(this);
    toolkit::UpdateManager::StartLateUpdate(this);
}

void PlayerController::OnDisable() {
    toolkit::UpdateManager::StopUpdate(this);
    toolkit::UpdateManager::StopLateUpdate(this);
}

void PlayerController::OnDestroy() {
    _pointerDown.Dispose();
    _pointerUp.Dispose();
    _lostFocus.Dispose();
    _inputAttached = false;
    _controlPoint.Dispose();
    _revive.Dispose();
    // UpdateManager holds plain pointers: make sure this one is gone before the memory is.
    toolkit::UpdateManager::StopUpdate(this);
    toolkit::UpdateManager::StopLateUpdate(this);
}

void PlayerController::SubscribeToInputEvents() {
    // A second call leaves the present subscriptions alone; UnsubscribeFromInputEvents clears the
    // flag so that input can be attached again.
    if (_inputAttached) {
        return;
    }
    _inputAttached = true;
    _pointerDown = InputController::PointerDown.Subscribe([this] { OnPointerDown(); });
    _pointerUp = InputController::PointerUp.Subscribe([this] { OnPointerUp(); });
    _lostFocus = InputController::LostFocus.Subscribe([this](bool lost) { OnLostFocus(lost); });
}

void PlayerController::UnsubscribeFromInputEvents() {
    _pointerDown.Dispose();
    _pointerUp.Dispose();
    _lostFocus.Dispose();
    _inputAttached = false;
    // Cutting the input also stops the model's animators, which OnDestroy does not do when it
    // drops the same subscriptions.
    if (Character* character = _character.Get()) {
        character->DisableAnimators();
    }
}

void PlayerController::SetSpline(platform::SplineComputer* spline) {
    _spline = spline;
    _splineSet = spline != nullptr;
    if (platform::SplineFollower* follower = SplineController()) {
        follower->SetSpline(spline);
    }
}

// ---- Speed ----------------------------------------------------------------------------------------

float PlayerController::Speed() const {
    const platform::SplineFollower* follower = SplineController();
    return follower ? follower->Speed() : 0.f;
}

void PlayerController::SetSpeed(float speed) {
    if (platform::SplineFollower* follower = SplineController()) {
        follower->SetSpeed(speed);
    }
    // Raised on every call, even when the speed is the same or there is no follower, so listeners
    // hear each step of a ramp.
    SpeedChanged.Fire(speed);
}

float PlayerController::AbsolutePosition() const {
    const platform::SplineFollower* follower = SplineController();
    return follower ? follower->Distance() : 0.f;
}

void PlayerController::ChangeSpeed(float start, float end, float duration) {
    // Any new target cancels the pending resume after a focus loss. Only one ramp may run at a
    // time; two would overwrite each other's speed every frame.
    _stoppedByFocusLoss = false;
    StopRoutine(_changeSpeedCor);
    _changeSpeedCor = StartRoutine(SpeedRamp(start, end, duration));
}

platform::Routine PlayerController::SpeedRamp(float start, float end, float duration) {
    float elapsed = 0.f;
    // From 0 to 8 over 0.5 s with frames of 0.25 s, the speeds set are 0, 4 and then 8.
    while (elapsed < duration) {
        SetSpeed(start + std::clamp(elapsed / duration, 0.f, 1.f) * (end - start));
        elapsed += platform::Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    // Lands exactly on the target whatever the frame times were. A duration of zero skips the loop
    // and comes straight here, so nothing is divided by zero.
    SetSpeed(end);
}

void PlayerController::SetTarget(float target, float duration) {
    _currentSpeed = target;
    // The ramp begins at the follower's real speed, not at the former target, so a press in the
    // middle of a slow-down goes on without a jump.
    ChangeSpeed(Speed(), target, duration);
}

void PlayerController::Stop() {
    // A duration of one frame makes the ramp hold the old speed for one step and then set the
    // target, usually on the next frame.
    SetTarget(_stopSpeed, platform::Time::DeltaTime());
}

void PlayerController::AddGodModeSpeed() {
    SetTarget(GodModeMoveSpeed(), platform::Time::DeltaTime());
}

void PlayerController::ResetGodModeSpeed(bool withChangeSpeed) {
    // With false the speed is left alone, so a ramp already under way goes on to its own target.
    if (withChangeSpeed) {
        SetTarget(_moveSpeed, platform::Time::DeltaTime());
    }
}

// ---- Touch ----------------------------------------------------------------------------------------

void PlayerController::OnPointerDown() {
    if (!DisableControlling()) {
        // The gate is read only at the press; a finger already held when god mode changes needs
        // AddGodModeSpeed or ResetGodModeSpeed.
        SetTarget(GodModeGate::Active() ? GodModeMoveSpeed() : _moveSpeed, _changeSpeedDuration);
    }
}

void PlayerController::OnPointerUp() {
    // While the lock is closed, lifting the finger does not brake, which is what lets the run-out
    // go on without a touch.
    if (!DisableControlling()) {
        SetTarget(_stopSpeed, _changeSpeedDuration);
    }
}

void PlayerController::OnLostFocus(bool lost) {
    if (lost) {
        // Stops whether or not the controls are locked.
        SetTarget(_stopSpeed, platform::Time::DeltaTime());
        // Must follow SetTarget, because ChangeSpeed clears this flag. RunOutRoutine reads it to
        // know that it has to resume.
        _stoppedByFocusLoss = true;
    } else if (GameStateMachine::CurrentState() == types::GameStateType::Finish) {
        // Coming back restarts the movement only in the finish state; during a run the next press
        // does it.
        SetTarget(_moveSpeed, platform::Time::DeltaTime());
    }
}

void PlayerController::OnApplicationFocus(bool focused) {
    // Only recorded here, as is the pause below; RunOutRoutine polls both before it resumes.
    _hasFocus = focused;
}

void PlayerController::OnApplicationPause(bool paused) {
    _paused = paused;
}

// ---- Placement and run ----------------------------------------------------------------------------

void PlayerController::PlaceOnStart() {
    platform::SplineComputer* computer = _spline.Get();
    platform::SplineFollower* follower = SplineController();
    // Routines left from the last run are stopped first, or they could still raise
    // AttractionReached or Destroyed in the new one.
    StopRoutine(_runOutCor);
    StopRoutine(_destroyCor);
    _hitInProgress = false;
    _stoppedByFocusLoss = false;
    // -1 means not found; while either distance stays negative, CalculateCurrentProgress answers
    // -1.
    _startDistance = -1.f;
    _finishDistance = -1.f;
    if (computer) {
        // Brought up to date before the point distances are read from it.
        computer->Refresh();
        const platform::Spline& spline = computer->GetSpline();
        for (std::size_t i = 0; i < spline.PointCount(); ++i) {
            const int type = spline.Point(i).type;
            // If the road holds several points of one kind, the last one counts.
            if (type == static_cast<int>(ControlPointTypeEnum::Start)) {
                _startDistance = spline.PointDistance(i);
            } else if (type == static_cast<int>(ControlPointTypeEnum::Finish)) {
                _finishDistance = spline.PointDistance(i);
            }
        }
    }
    _currentObstacle.Reset();
    if (follower) {
        // A road without a start point begins at distance 0.
        follower->SetDistance(std::max(_startDistance, 0.f));
        follower->Refresh();
        // Read after the move and refresh, so the first late update does not draw a trail from
        // where the last run ended.
        _prevRelativePosition = follower->GetPercent();
    }
    // Put back, not run back: the way from where the last run ended touches nothing.
    if (auto* collider = GetGameObject().GetComponent<platform::Collider>()) {
        collider->MarkTeleported();
    }
    _currentSpeed = _stopSpeed;
    if (Character* character = _character.Get()) {
        // Emission goes off before the trail is cleared, and both come before DrawTrailFromStart,
        // whose points would otherwise be at risk of being wiped.
        character->ToggleTrail(false);
        character->ClearTrail();
        character->ToggleModel(true);
    }
    DrawTrailFromStart();
    if (GameValues::AlreadyStartInThisSession()) {
        SetDisableControlling(false);
    } else {
        // Only the first placement of a session holds the controls back for
        // kFirstStartLockSeconds; later ones open them at once.
        SetDisableControlling(true);
        StopRoutine(_releaseCor);
        _releaseCor = StartRoutine(ReleaseControlRoutine());
        GameValues::SetAlreadyStartInThisSession(true);
    }
    ResetProgress();
}

platform::Routine PlayerController::ReleaseControlRoutine() {
    float timer = kFirstStartLockSeconds;
    // Each frame is awaited before its time is taken off, so a lock longer than zero lasts at
    // least one frame.
    while (timer > 0.f) {
        co_await platform::NextFrame{};
        timer -= platform::Time::DeltaTime();
    }
    SetDisableControlling(false);
}

void PlayerController::DrawTrailFromStart() {
    Character* character = _character.Get();
    platform::SplineComputer* computer = _spline.Get();
    CustomTrail* trail = character ? character->CustomTrail() : nullptr;
    if (!trail || !computer) {
        return;
    }
    const platform::Spline& spline = computer->GetSpline();
    const float d = AbsolutePosition();
    // For d = 10 this gives ceil(4.5) = 5 points: the road's beginning, then distances 4, 6, 8 and
    // 10. At d = 0 only the beginning is added.
    const int n = std::max(1, static_cast<int>(std::ceil(0.45f * d)));
    _trailScratch.clear();
    _trailScratch.push_back(Raised(spline.EvaluatePosition(0.f)));
    for (int k = 1; k < n; ++k) {
        // Counting with k + 1 puts the last point exactly at d, so the line reaches the character.
        const float distance = d * std::min(1.f, static_cast<float>(k + 1) / static_cast<float>(n));
        _trailScratch.push_back(Raised(spline.EvaluatePosition(spline.PercentAtDistance(distance))));
    }
    trail->AddPositions(_trailScratch);
}

void PlayerController::Launch() {
    // StopOnFail switches these collisions off, so a run started after a failure needs them
    // switched on again.
    SetObstacleCollisions(true);
    if (Character* character = _character.Get()) {
        character->ToggleTrail(true);
        character->ToggleTrailVisibility(true);
    }
}

void PlayerController::Hide() {
    if (Character* character = _character.Get()) {
        character->ToggleModel(false);
        character->ClearTrail();
    }
}

void PlayerController::SetObstacleCollisions(bool enabled) {
    // A negative layer index leaves the physics settings untouched. The switch works on the pair
    // of layers, not on this object alone, and takes "ignore", hence the negation.
    if (_playerLayerIndex >= 0 && _obstacleLayerIndex >= 0) {
        platform::Physics::IgnoreLayerCollision(_playerLayerIndex, _obstacleLayerIndex, !enabled);
    }
}

void PlayerController::StopOnFail() {
    SetObstacleCollisions(false);
    // The lock holds back the pointer handlers only. SetTarget does not look at it, so the stop
    // below still takes effect, and a new press cannot undo it.
    SetDisableControlling(true);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundLevelFailed();
    }
    SetTarget(_stopSpeed, platform::Time::DeltaTime());
}

void PlayerController::Revive() {
    SetObstacleCollisions(true);
    // The player still stands at the obstacle that was hit and collisions are on again, so that
    // obstacle has to go before the run continues.
    if (ObstacleGeneric* obstacle = _currentObstacle.Get()) {
        LevelObstacles::Hide(*obstacle);
    }
    _currentObstacle.Reset();
    _hitInProgress = false;
    SetDisableControlling(false);
    _currentSpeed = _moveSpeed;
    if (Character* character = _character.Get()) {
        character->ToggleModel(true);
    }
}

// ---- Contacts -------------------------------------------------------------------------------------

void PlayerController::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    // The first matching component decides: an object with an ObstacleRef is treated as an
    // obstacle even if it also carries a pickup or a trigger.
    if (auto* ref = object.GetComponent<ObstacleRef>()) {
        ObstacleGeneric* obstacle = ref->Obstacle();
        // After a hit, further obstacles are ignored until Revive or PlaceOnStart clears the flag;
        // pickups and triggers are not held back by it.
        if (!obstacle || _hitInProgress) {
            return;
        }
        _currentObstacle = obstacle;
        // In god mode the obstacle breaks instead of the player, and the early return leaves
        // speed, controls and the hit flag as they were.
        if (GodModeGate::Active()) {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySoundObstacleDestroy();
            }
            if (Character* character = _character.Get()) {
                character->LaunchScaleEffect();
            }
            LevelObstacles::Destroy(*obstacle);
            return;
        }
        HitSequence(*obstacle);
    } else if (auto* pickup = object.GetComponent<PickupObject>()) {
        pickup->PickUpBy(*this);
    } else if (auto* trigger = object.GetComponent<InteractableTrigger>()) {
        trigger->Trigger();
    }
}

void PlayerController::HitSequence(ObstacleGeneric&) {
    // Set before the signal, so a further obstacle contact arising while its listeners run does
    // not start a second sequence.
    _hitInProgress = true;
    HitObstacle.Fire();
    StopOnFail();
    StopRoutine(_destroyCor);
    _destroyCor = StartRoutine(DestroyRoutine());
}

platform::Routine PlayerController::DestroyRoutine() {
    if (Character* character = _character.Get()) {
        character->ToggleModel(false);
    }
    if (DestroyEffect* effect = _destroyEffectPlayer.Get()) {
        effect->Launch();
    }
    // Destroyed waits for the effect's duration, counted in frame time. PlaceOnStart can stop the
    // routine before then, and the signal is not raised.
    float timer = Settings().FailEffectParameters.Duration;
    while (timer > 0.f) {
        co_await platform::NextFrame{};
        timer -= platform::Time::DeltaTime();
    }
    Destroyed.Fire();
}

// ---- Finish ---------------------------------------------------------------------------------------

void PlayerController::OnControlPoint(int index) {
    platform::SplineComputer* computer = _spline.Get();
    if (!computer) {
        return;
    }
    const platform::Spline& spline = computer->GetSpline();
    // The follower reports every node it passes; anything but a finish point, or an index outside
    // this road, is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= spline.PointCount() ||
        spline.Point(static_cast<std::size_t>(index)).type !=
            static_cast<int>(ControlPointTypeEnum::Finish)) {
        return;
    }
    // Progress is published and the run-out started before the signal, so listeners of
    // FinishReached do not read a value from an earlier frame.
    ForceUpdateProgress();
    StopRoutine(_runOutCor);
    _runOutCor = StartRoutine(RunOutRoutine());
    FinishReached.Fire();
}

bool PlayerController::IsRunningOut() const {
    // The cast is there only to reach Routines() from a const method; the call just asks whether
    // the routine runs.
    return const_cast<PlayerController*>(this)->Routines().IsRunning(_runOutCor);
}

platform::Routine PlayerController::RunOutRoutine() {
    SetDisableControlling(true);
    // Measured from where the player is now: at distance 100 with a MoveDistance of 12, the
    // run-out ends at 112. The controls are locked above, so the target set next is not changed by
    // a touch.
    const float end = AbsolutePosition() + Settings().LevelFinishParameters.MoveDistance;
    SetTarget(_moveSpeed, platform::Time::DeltaTime());
    for (;;) {
        const platform::SplineComputer* computer = _spline.Get();
        // Read again each frame because the road may be replaced; without a road the length is 0
        // and the run-out ends.
        const float length = computer ? computer->GetSpline().CalculateLength() : 0.f;
        // A road that ends before the run-out distance ends the run-out at its end.
        if (AbsolutePosition() >= end || AbsolutePosition() >= length) {
            break;
        }
        co_await platform::NextFrame{};
        // Focus lost with the finger held stops the run-out; nobody presses again (controls are off),
        // so it resumes by itself once the application is back.
        if (_stoppedByFocusLoss && _hasFocus && !_paused) {
            // This also clears the flag through ChangeSpeed, so one focus loss gives one resume
            // and the ramp is not restarted each frame.
            SetTarget(_moveSpeed, platform::Time::DeltaTime());
        }
    }
    Stop();
    AttractionReached.Fire();
}

// ---- Progress and trail ---------------------------------------------------------------------------

float PlayerController::CalculateCurrentProgress() const {
    if (_startDistance < 0.f || _finishDistance < 0.f) {
        // Tells listeners that the road has no usable start or finish, which 0 would not.
        return -1.f;
    }
    // Start and finish at the same place would otherwise divide by zero.
    if (_finishDistance == _startDistance) {
        return 0.f;
    }
    // With start 10 and finish 110, position 60 gives 0.5; the run-out past the finish stays at 1.
    return std::clamp((AbsolutePosition() - _startDistance) / (_finishDistance - _startDistance), 0.f, 1.f);
}

void PlayerController::UpdateProgress(bool force) {
    const float progress = CalculateCurrentProgress();
    // Exact comparison is enough here: a player standing still produces the same value again, and
    // the frame stays silent.
    if (!force && progress == _prevProgress) {
        return;
    }
    _prevProgress = progress;
    GameValues::SetCurrentProgress(progress);
    Hub::LevelProgressChanged.Fire(progress);
}

void PlayerController::ForceUpdateProgress() {
    UpdateProgress(true);
}

void PlayerController::ResetProgress() {
    // Matches the value sent out, so the next update does not report 0 a second time.
    _prevProgress = 0.f;
    GameValues::SetCurrentProgress(0.f);
    Hub::LevelProgressChanged.Fire(0.f);
}

void PlayerController::OnSystemUpdate(float) {
    UpdateProgress(false);
}

void PlayerController::OnSystemLateUpdate(float deltaTime) {
    platform::SplineComputer* computer = _spline.Get();
    platform::SplineFollower* follower = SplineController();
    Character* character = _character.Get();
    if (!_splineSet || !computer || !follower) {
        return;
    }
    const float current = follower->GetPercent();
    // Roughly one point per unit travelled in the frame: speed 12 over 0.125 s is 1.5, which
    // rounds to 2, while 0.5 rounds to 0 and adds none.
    const int n = static_cast<int>(platform::NumberText::RoundHalfToEven(Speed() * deltaTime));
    if (n > 0 && character && character->CustomTrail()) {
        const platform::Spline& spline = computer->GetSpline();
        _trailScratch.clear();
        for (int i = 0; i < n; ++i) {
            // With n = 2 the points lie at the previous position and halfway to the current one.
            // The current position itself is left for a later frame, so it is not added twice.
            const float t = static_cast<float>(i) / static_cast<float>(n);
            _trailScratch.push_back(Raised(
                spline.EvaluatePosition(_prevRelativePosition + t * (current - _prevRelativePosition))));
        }
        character->CustomTrail()->AddPositions(_trailScratch);
    }
    // Moves on even when no point was added; the line then bridges the skipped stretch with a
    // straight piece to its next point.
    _prevRelativePosition = current;
}

} // namespace stopgo::gameplay
