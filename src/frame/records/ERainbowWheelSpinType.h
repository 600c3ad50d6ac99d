#pragma once

namespace stopgo::frame::Data::Progress {

// Which of the two reward wheels was spun.
enum class ERainbowWheelSpinType : int {
    Free = 0,
    Rewarded = 1,
};

} // namespace stopgo::frame::Data::Progress
