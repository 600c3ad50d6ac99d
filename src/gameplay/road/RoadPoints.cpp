/*
 * Stores road control points in the spline component of its own object and passes that spline to
 * the player. A road is built in order: ClearPoints, AddPoint for each point, then UpdatePoints,
 * which rewrites the point types and ends in ReloadSpline.
 */
#include "gameplay/road/RoadPoints.h"

#include "gameplay/player/PlayerProvider.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"
#include "types/ControlPointTypeEnum.h"

namespace stopgo::gameplay {

using types::ControlPointTypeEnum;

void RoadPoints::Construct(PlayerProvider& playerProvider) {
    _playerProvider = &playerProvider;
}

void RoadPoints::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &RoadPoints::Construct);
}

platform::SplineComputer& RoadPoints::Spline() {
    if (auto* spline = GetGameObject().GetComponent<platform::SplineComputer>()) {
        return *spline;
    }
    return GetGameObject().AddComponent<platform::SplineComputer>();
}

std::size_t RoadPoints::PointCount() {
    return Spline().PointCount();
}

void RoadPoints::ClearPoints() {
    Spline().Clear();
}

void RoadPoints::AddPoint(const platform::SplinePoint& worldPoint) {
    Spline().AddPoint(worldPoint);
}

void RoadPoints::UpdatePoints() {
    auto& spline = Spline();
    if (spline.PointCount() == 0) {
        return;
    }
    // The points are copied, edited and written back in the same local space; world space would
    // apply the object's transform again.
    auto points = spline.LocalSpline().Points();
    AssignRoles(points);
    spline.SetPoints(points, platform::SplineComputer::Space::Local);
    ReloadSpline();
}

void RoadPoints::ReloadSpline() {
    // Without a provider or a player the hand-over is skipped.
    if (_playerProvider == nullptr) {
        return;
    }
    if (auto* player = _playerProvider->Player()) {
        player->SetSpline(&Spline());
    }
}

void RoadPoints::AssignRoles(std::vector<platform::SplinePoint>& points) {
    // Signed, so on a short road n - 3 goes negative and is dropped instead of wrapping to a huge
    // index.
    const auto n = static_cast<std::ptrdiff_t>(points.size());
    for (auto& point : points) {
        point.type = static_cast<int>(ControlPointTypeEnum::Default);
    }
    const auto assign = [&](std::ptrdiff_t index, ControlPointTypeEnum role) {
        if (index >= 0 && index < n) {
            points[static_cast<std::size_t>(index)].type = static_cast<int>(role);
        }
    };
    // Five points give 1, 2 and 3; with four, Finish also lands on 1 and replaces Start.
    assign(1, ControlPointTypeEnum::Start);
    assign(n - 3, ControlPointTypeEnum::Finish);
    assign(n - 2, ControlPointTypeEnum::Attraction);
}

} // namespace stopgo::gameplay
