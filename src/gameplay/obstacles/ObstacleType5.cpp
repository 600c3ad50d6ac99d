/*
 * Spins a part about Y by a step scaled with the frame time, so the speed does not depend on the
 * frame rate. Update does nothing while the obstacle is stopped or has no part.
 */
#include "gameplay/obstacles/ObstacleType5.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "platform/core/Time.h"

namespace stopgo::gameplay {

void ObstacleType5::Update() {
    platform::Transform* part = _obstacleTransform.Get();
    if (!_isPlaying || !part) {
        return;
    }
    const float step = _rotationSpeed * platform::Time::DeltaTime();
    // At 72 degrees per second a frame of 0.02 s gives 1.44 degrees, positive for clockwise and
    // negative otherwise.
    part->Rotate({0.f, _clockwise ? step : -step, 0.f});
}

std::optional<std::string> ObstacleType5::GetParams() const {
    return ObstacleParamsWriter().Add(_rotationSpeed).Add(_clockwise).Text();
}

bool ObstacleType5::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_rotationSpeed) && reader.ReadBool(_clockwise));
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
