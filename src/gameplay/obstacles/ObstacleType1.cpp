/*
 * Creates one endless rotation tween and from then on only pauses and resumes it. Resuming does
 * not pass the duration and angle again, so parameters belong before the first Play.
 */
#include "gameplay/obstacles/ObstacleType1.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

void ObstacleType1::Play() {
    if (_tweener.IsActive()) {
        _tweener.Play();
        return;
    }
    // Without a part nothing is created, so a later Play tries again.
    if (!_obstacleTransform) {
        return;
    }
    // With an angle of (0, 360, 0) and a duration of 10, the part turns 36 degrees a second about
    // its local y axis.
    _tweener = platform::Tweens::LocalRotate(_obstacleTransform, _rotateAngle, _rotationDuration,
                                             platform::RotateMode::LocalAxisAdd);
    _tweener.SetEase(platform::EaseType::Linear).SetLoops(-1, platform::LoopType::Restart);
}

void ObstacleType1::Stop() {
    _tweener.Pause();
}

void ObstacleType1::OnDestroy() {
    _tweener.Kill();
    ObstacleGeneric::OnDestroy();
}

std::optional<std::string> ObstacleType1::GetParams() const {
    return ObstacleParamsWriter()
        .Add(_rotationDuration)
        .Add(_rotateAngle.x)
        .Add(_rotateAngle.y)
        .Add(_rotateAngle.z)
        .Text();
}

bool ObstacleType1::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_rotationDuration) && reader.ReadFloat(_rotateAngle.x) &&
           reader.ReadFloat(_rotateAngle.y) && reader.ReadFloat(_rotateAngle.z));
    // The chain above stops at the first bad value: "5;x;0;0" sets the duration to 5 and keeps the
    // old angle.
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
