#pragma once

#include "gameplay/worldmap/CloudPositionForLevel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

// The cloud over the levels not reached yet: moved to the saved place for a level.
class CloudPointsManager final : public platform::Component {
public:
    CloudPointsManager(platform::Transform& cloudTransform,
                       std::vector<CloudPositionForLevel> cloudPositions);

    // Moves the cloud to the place chosen for level; an empty place list is logged and moves nothing.
    void UpdateCloudPositionForLevel(int level);

    // The index (into untilLevels as stored) of the place for level: sorted ascending, the entry after
    // the highest one at most level (that one itself when it is the highest), the first one as stored
    // when all are above level; -1 for no entries.
    static int ChoosePosition(const std::vector<int>& untilLevels, int level);

private:
    platform::Ref<platform::Transform> _cloudTransform;
    std::vector<CloudPositionForLevel> _cloudPositions;
};

} // namespace stopgo::gameplay
