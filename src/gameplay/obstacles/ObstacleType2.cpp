#include "gameplay/obstacles/ObstacleType2.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"

namespace stopgo::gameplay {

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
