#pragma once

#include "frame/records/RainbowWheelSegmentModel.h"

#include <vector>

namespace stopgo::frame::Data::Progress {

// A rolled wheel, its segments in wheel order.
struct RainbowWheelModel {
    std::vector<RainbowWheelSegmentModel> SegmentModels;

    bool operator==(const RainbowWheelModel&) const = default;

    template <class V> void Fields(V& v) { v("SegmentModels", SegmentModels); }
};

} // namespace stopgo::frame::Data::Progress
