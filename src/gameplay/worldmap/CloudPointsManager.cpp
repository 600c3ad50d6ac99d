/*
 * Moves a cloud to one of several saved places, picked by comparing a level with each place's
 * untilLevel. UpdateCloudPositionForLevel collects the thresholds, lets the static ChoosePosition
 * pick an index, and copies that place's position to the cloud.
 */
#include "gameplay/worldmap/CloudPointsManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace stopgo::gameplay {

CloudPointsManager::CloudPointsManager(platform::Transform& cloudTransform,
                                       std::vector<CloudPositionForLevel> cloudPositions)
    : _cloudTransform(cloudTransform), _cloudPositions(std::move(cloudPositions)) {}

int CloudPointsManager::ChoosePosition(const std::vector<int>& untilLevels, int level) {
    if (untilLevels.empty()) {
        return -1;
    }
    // Indices are sorted instead of the values, so the result still points into the list as
    // stored.
    std::vector<int> order(untilLevels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return untilLevels[static_cast<std::size_t>(a)] < untilLevels[static_cast<std::size_t>(b)];
    });
    // Scans from the highest threshold down; the test before the decrement lets the unsigned index
    // reach 0 without wrapping.
    for (std::size_t i = order.size(); i-- > 0;) {
        if (untilLevels[static_cast<std::size_t>(order[i])] <= level) {
            // With thresholds 3, 7 and 12, level 5 stops at 3 and returns the entry for 7; level
            // 12 has no next entry, so min keeps the last.
            return order[std::min(i + 1, order.size() - 1)];
        }
    }
    return 0;
}

void CloudPointsManager::UpdateCloudPositionForLevel(int level) {
    std::vector<int> untilLevels;
    untilLevels.reserve(_cloudPositions.size());
    for (const CloudPositionForLevel& p : _cloudPositions) {
        untilLevels.push_back(p.untilLevel);
    }
    const int chosen = ChoosePosition(untilLevels, level);
    if (chosen < 0) {
        platform::Log::Error("[CloudPointsManager] Clouds have no saved positions (cloudPositions)");
        return;
    }
    auto* cloud = _cloudTransform.Get();
    auto* place = _cloudPositions[static_cast<std::size_t>(chosen)].positionTransform.Get();
    // Either object may be gone by now; the cloud then stays where it is.
    if (cloud && place) {
        cloud->SetPosition(place->Position());
    }
}

} // namespace stopgo::gameplay
