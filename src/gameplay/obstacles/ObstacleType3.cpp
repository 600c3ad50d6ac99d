#include "gameplay/obstacles/ObstacleType3.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"

namespace stopgo::gameplay {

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
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
