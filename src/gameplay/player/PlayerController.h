#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/update/ILateUpdatable.h"
#include "toolkit/update/IUpdatable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::frame {
class IStaticDataService;
struct GameSettings;
} // namespace stopgo::frame

namespace stopgo::platform {
class SplineComputer;
class SplineFollower;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class Character;
class DestroyEffect;
class ObstacleGeneric;

// Moves the character along the road: a held finger runs, a lifted one stops, each change a short
// linear ramp. Detects obstacles, coins and actor triggers, stops and breaks apart on a hit, keeps the
// level progress, notices the finish and runs on for a set distance towards the attraction, and
// draws the trail line behind the character. Outcomes are class-level events the level flow turns
// into states.
class PlayerController final : public platform::Component,
                               public toolkit::IUpdatable,
                               public toolkit::ILateUpdatable {
public:
    template <class... T> using Signal = toolkit::SignalsFramework::Signal<T...>;

    // Height of the trail line above the road's centre line: just over the road's top and its
    // dashes, so it reads as painted on the road and never floats in front of the character.
    static constexpr float kTrailHeight = 0.08f;
    // How long touches are ignored after the first placement since the application started.
    static constexpr float kFirstStartLockSeconds = 1.f;

    // Raised at every speed step with the new speed.
    static Signal<float> SpeedChanged;
    static Signal<> FinishReached;
    static Signal<> AttractionReached;
    static Signal<> HitObstacle;
    static Signal<> Destroyed;
    // While true, touches do not change the speed; true until the first placement lets go of it.
    static bool DisableControlling();
    static void SetDisableControlling(bool disable);

    // The parts the player template wires in.
    void Wire(Character* character, DestroyEffect* destroyEffect, platform::SplineFollower* splineController);

    void InjectDependencies(platform::di::Scope& scope) override;
    void Construct(frame::IStaticDataService& staticDataService);

    // The road to run on (after every road build); null forgets it.
    void SetSpline(platform::SplineComputer* spline);
    platform::SplineComputer* Road() const;

    void PlaceOnStart();
    void Launch();
    void Hide();
    // Stops for a hit or the countdown: collisions with obstacles off, controls off, the fail sound.
    void StopOnFail();
    void Revive();
    void AddGodModeSpeed();
    void ResetGodModeSpeed(bool withChangeSpeed);
    void SubscribeToInputEvents();
    void UnsubscribeFromInputEvents();

    // Ramps the speed linearly from start to end over duration (seconds of scaled time), one step a
    // frame starting now; a running ramp is replaced.
    void ChangeSpeed(float start, float end, float duration);
    void Stop();
    void ForceUpdateProgress();
    void ResetProgress();
    // -1 until the road's Start and Finish are known; else 0..1 between them.
    float CalculateCurrentProgress() const;

    // The speed the character heads for (the target of the last change).
    float CurrentSpeed() const { return _currentSpeed; }
    // The actual speed along the road; setting it raises SpeedChanged.
    float Speed() const;
    void SetSpeed(float speed);

    // Distance from the road's start, and the distances of its Start and Finish points (-1 unknown).
    float AbsolutePosition() const;
    float StartDistance() const { return _startDistance; }
    float FinishDistance() const { return _finishDistance; }
    float MoveSpeed() const { return _moveSpeed; }
    float StopSpeed() const { return _stopSpeed; }
    float ChangeSpeedDuration() const { return _changeSpeedDuration; }
    bool IsRunningOut() const;
    bool IsHit() const { return _hitInProgress; }
    bool IsControlDisabled() const { return DisableControlling(); }
    Character* GetCharacter() const;
    platform::SplineFollower* SplineController() const;

    void OnSystemUpdate(float deltaTime) override;
    void OnSystemLateUpdate(float deltaTime) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    const frame::GameSettings& Settings() const;
    float GodModeMoveSpeed() const;
    void SetTarget(float target, float duration);
    void OnPointerDown();
    void OnPointerUp();
    void OnLostFocus(bool lost);
    void OnControlPoint(int index);
    void HitSequence(ObstacleGeneric& obstacle);
    void SetObstacleCollisions(bool enabled);
    void DrawTrailFromStart();
    void UpdateProgress(bool force);
    platform::Routine SpeedRamp(float start, float end, float duration);
    platform::Routine DestroyRoutine();
    platform::Routine RunOutRoutine();
    platform::Routine ReleaseControlRoutine();

    platform::Ref<DestroyEffect> _destroyEffectPlayer;
    platform::Ref<Character> _character;
    platform::Ref<platform::SplineFollower> _splineController;
    platform::Ref<platform::SplineComputer> _spline;
    frame::IStaticDataService* _staticDataService = nullptr;

    float _currentSpeed = 0.f;
    float _stopSpeed = 0.f;
    float _moveSpeed = 100.f;
    float _changeSpeedDuration = 0.25f;
    float _prevProgress = -1.f;
    platform::Ref<ObstacleGeneric> _currentObstacle;
    float _startDistance = -1.f;
    float _finishDistance = -1.f;
    platform::RoutineHandle _changeSpeedCor;
    platform::RoutineHandle _runOutCor;
    platform::RoutineHandle _destroyCor;
    platform::RoutineHandle _releaseCor;
    int _playerLayerIndex = -1;
    int _obstacleLayerIndex = -1;
    float _prevRelativePosition = 0.f;
    bool _splineSet = false;
    // A second obstacle touched in the same physics step must not start a second hit.
    bool _hitInProgress = false;
    // The run-out was stopped by losing focus while a finger was held: it resumes when focus is back.
    bool _stoppedByFocusLoss = false;
    bool _hasFocus = true;
    bool _paused = false;
    bool _inputAttached = false;

    platform::Subscription _pointerDown;
    platform::Subscription _pointerUp;
    platform::Subscription _lostFocus;
    platform::Subscription _revive;
    platform::Subscription _controlPoint;
    std::vector<glm::vec3> _trailScratch;
};

} // namespace stopgo::gameplay
