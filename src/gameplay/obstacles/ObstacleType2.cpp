/*
 * Moves two jaws apart and together in mirrored endless sequences, started after a delay. Play
 * launches the delay routine, which ends in StartJaws; that resumes the existing pair or builds a
 * new one. Stop has to deal with both stages, the waiting routine and the running sequences.
 */
#include "gameplay/obstacles/ObstacleType2.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

void ObstacleType2::Play() {
    // Drops a countdown still under way, so repeated Play calls never leave two running. Resuming
    // after a Stop waits out the full delay again.
    StopRoutine(_delayCor);
    _delayCor = StartRoutine(DelayRoutine());
}

void ObstacleType2::Stop() {
    // Pausing the sequences alone would let a pending countdown start the jaws after the Stop.
    StopRoutine(_delayCor);
    _sequence1.Pause();
    _sequence2.Pause();
}

void ObstacleType2::OnDestroy() {
    _sequence1.Kill();
    _sequence2.Kill();
    ObstacleGeneric::OnDestroy();
}

platform::Routine ObstacleType2::DelayRoutine() {
    // Counted in frames of scaled time, so the start waits while the game is paused.
    float countdown = _delay;
    // A delay of 0.05 with frames of 0.02 takes three frames; zero or less skips the wait.
    while (countdown > 0.f) {
        co_await platform::NextFrame{};
        countdown -= platform::Time::DeltaTime();
    }
    StartJaws();
}

void ObstacleType2::StartJaws() {
    // Resumes only as a pair. If either sequence is gone, both are killed and rebuilt below, so
    // the jaws begin together.
    if (_sequence1.IsActive() && _sequence2.IsActive()) {
        _sequence1.Play();
        _sequence2.Play();
        return;
    }
    platform::Transform* pt1 = _pt1.Get();
    platform::Transform* pt2 = _pt2.Get();
    if (!pt1 || !pt2) {
        return;
    }
    _sequence1.Kill();
    _sequence2.Kill();
    _sequence1 = BuildJaw(*pt1, _retractedDistance);
    // The opposite sign mirrors the second jaw: a distance of 2 opens them to x = 2 and x = -2,
    // and both close at 0.
    _sequence2 = BuildJaw(*pt2, -_retractedDistance);
}

platform::Sequence ObstacleType2::BuildJaw(platform::Transform& jaw, float openX) const {
    const platform::Ref<platform::Transform> ref(&jaw);
    platform::Sequence sequence = platform::Tweens::CreateSequence();
    // One cycle opens, shuts with a bounce and rests: times of 1, 0.5 and 2 make 3.5 seconds.
    sequence.Append(platform::Tweens::LocalMoveX(ref, openX, _timeToRetract))
        .Append(platform::Tweens::LocalMoveX(ref, 0.f, _timeToSqueeze).SetEase(platform::EaseType::OutBounce))
        .AppendInterval(_timeToWait);
    sequence.SetLoops(-1, platform::LoopType::Restart);
    return sequence;
}

std::optional<std::string> ObstacleType2::GetParams() const {
    return ObstacleParamsWriter()
        .Add(_timeToRetract)
        .Add(_timeToSqueeze)
        .Add(_timeToWait)
        .Add(_retractedDistance)
        .Add(_delay)
        .Text();
}

bool ObstacleType2::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_timeToRetract) && reader.ReadFloat(_timeToSqueeze) &&
           reader.ReadFloat(_timeToWait) && reader.ReadFloat(_retractedDistance) && reader.ReadFloat(_delay));
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
