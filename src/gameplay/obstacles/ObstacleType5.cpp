#include "gameplay/obstacles/ObstacleType5.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"

namespace stopgo::gameplay {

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
