/*
 * Turns one part through an endless tween sequence and converts its settings to and from text. The
 * sequence is built on the first Play that finds a part, from the field values of that moment.
 * Later calls to Play and Stop only resume and pause it, and SetParams does not rebuild it.
 */
#include "gameplay/obstacles/ObstacleType3.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

void ObstacleType3::Play() {
    if (_sequence.IsActive()) {
        _sequence.Play();
        return;
    }
    if (!_obstacleTransform) {
        return;
    }
    using platform::Tweens;
    _sequence = Tweens::CreateSequence();
    // With waitTime 1, rotationDuration 1 and rotateAngle (0, 45, 0), a loop takes 4 seconds: rest
    // until 1, reach 45 degrees at 2, rest until 3, reach 90 at 4.
    _sequence.AppendInterval(_waitTime)
        .Append(Tweens::LocalRotate(_obstacleTransform, _rotateAngle, _rotationDuration))
        .AppendInterval(_waitTime)
        .Append(Tweens::LocalRotate(_obstacleTransform, 2.f * _rotateAngle, _rotationDuration));
    _sequence.SetLoops(-1, platform::LoopType::Restart);
}

void ObstacleType3::Stop() {
    _sequence.Pause();
}

void ObstacleType3::OnDestroy() {
    _sequence.Kill();
    ObstacleGeneric::OnDestroy();
}

std::optional<std::string> ObstacleType3::GetParams() const {
    return ObstacleParamsWriter()
        .Add(_rotationDuration)
        .Add(_rotateAngle.x)
        .Add(_rotateAngle.y)
        .Add(_rotateAngle.z)
        .Add(_waitTime)
        .Text();
}

bool ObstacleType3::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_rotationDuration) && reader.ReadFloat(_rotateAngle.x) &&
           reader.ReadFloat(_rotateAngle.y) && reader.ReadFloat(_rotateAngle.z) &&
           reader.ReadFloat(_waitTime));
    // The && chain stops at the first read that returns false, so fields before it may already
    // hold new values.
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
