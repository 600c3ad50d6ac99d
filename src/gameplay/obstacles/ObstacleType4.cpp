#include "gameplay/obstacles/ObstacleType4.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"

namespace stopgo::gameplay {

std::optional<std::string> ObstacleType4::GetParams() const {
    return ObstacleParamsWriter().Add(_minHeight).Add(_maxHeight).Add(_waveMult).Add(_phaseShiftSpeed).Text();
}

bool ObstacleType4::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_minHeight) && reader.ReadFloat(_maxHeight) && reader.ReadFloat(_waveMult) &&
           reader.ReadFloat(_phaseShiftSpeed));
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
