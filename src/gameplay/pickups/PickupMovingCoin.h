#pragma once

#include "gameplay/pickups/PickUpMovingCoinParams.h"
#include "gameplay/pickups/PickupCoin.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"

#include <vector>

namespace stopgo::gameplay {

// A coin that shuttles between up to three points in its own space: out from point 1 to each enabled
// point and back through point 1, beginning at the start point, pausing WaitTime at each and taking
// MoveToNextTime to the next. Its parameter text is PickUpMovingCoinParams. A coin whose start point
// is not 1, 2 or 3 has no path and stays where it was placed.
class PickupMovingCoin : public PickupCoin {
public:
    using PointData = PickUpMovingCoinParams::PointData;

    const PointData& Point1() const { return _params.Point1; }
    const PointData& Point2() const { return _params.Point2; }
    const PointData& Point3() const { return _params.Point3; }
    int StartPoint() const { return _params.StartPoint; }

    // Rebuilds the path from the points: entries are the point records themselves, so a point met
    // twice is one record. Each entry's WorldPosition is the coin's transform applied to its Position.
    void CreatePath();
    // Transient: valid until the next CreatePath or SetParams.
    const std::vector<PointData*>& Path() const { return _path; }
    int PointIndex() const { return _pointIndex; }
    bool IsMoving();

    void OnReset() override;
    void Commission() override;
    void OnAttractionStarted() override;

    std::optional<std::string> GetParams() const override { return _params.ToText(); }
    bool SetParams(std::string_view objectParams, std::string* problem = nullptr) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void StartMovement();
    void StopMovement();
    platform::Routine MoveRoutine();

    PickUpMovingCoinParams _params;
    std::vector<PointData*> _path;
    int _pointIndex = 0;
    platform::RoutineHandle _moveCor;
};

} // namespace stopgo::gameplay
