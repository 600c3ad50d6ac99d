#pragma once

#include "platform/scene/Component.h"
#include "platform/spline/SplinePoint.h"

#include <cstddef>
#include <vector>

namespace stopgo::platform {
class SplineComputer;
}

namespace stopgo::gameplay {

class PlayerProvider;

// The road's spline and the roles of its control points. The roles come from a fixed rule on every
// build, never from the level file: the second point is Start, the third-from-last Finish and the
// second-to-last Attraction.
class RoadPoints final : public platform::Component {
public:
    // Distinct Start, Finish and Attraction points need this many control points.
    static constexpr std::size_t kMinimumPoints = 5;

    void Construct(PlayerProvider& playerProvider);
    void InjectDependencies(platform::di::Scope& scope) override;

    // The spline component on this object (added when missing).
    platform::SplineComputer& Spline();
    std::size_t PointCount();

    // A new empty road.
    void ClearPoints();
    // Appends a control point given in world space.
    void AddPoint(const platform::SplinePoint& worldPoint);
    // Gives the points their roles (AssignRoles), then hands the road to the character. An empty
    // road changes nothing and is not handed over.
    void UpdatePoints();
    void ReloadSpline();

    // The role rule: every point Default, then Start at 1, Finish at n - 3 and Attraction at n - 2,
    // in that order, each only where the index lies on the road. With fewer than five points a later
    // role takes the place of an earlier one, and a role whose index falls off the road is dropped;
    // the caller reports such a road.
    static void AssignRoles(std::vector<platform::SplinePoint>& points);

private:
    PlayerProvider* _playerProvider = nullptr;
};

} // namespace stopgo::gameplay
