#pragma once

#include "gameplay/pickups/PickUpMovingCoinParams.h"
#include "gameplay/pickups/PickupCoin.h"

namespace stopgo::gameplay {

// A coin that shuttles between up to three points; its parameter text is PickUpMovingCoinParams.
class PickupMovingCoin : public PickupCoin {
public:
    using PointData = PickUpMovingCoinParams::PointData;

    const PointData& Point1() const { return _params.Point1; }
    const PointData& Point2() const { return _params.Point2; }
    const PointData& Point3() const { return _params.Point3; }
    int StartPoint() const { return _params.StartPoint; }

    std::optional<std::string> GetParams() const override { return _params.ToText(); }
    bool SetParams(std::string_view objectParams, std::string* problem = nullptr) override;

private:
    PickUpMovingCoinParams _params;
};

} // namespace stopgo::gameplay
