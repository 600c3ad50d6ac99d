#pragma once

#include "platform/routine/Routine.h"

#include <cstdint>

namespace stopgo::platform {

// The scheduler's record of one started routine: its outermost frame and the innermost child that
// is waiting now.
struct RoutineRoot {
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineRunner* runner = nullptr;
    std::uint32_t generation = 1;
    std::int64_t suspendedFrame = 0;
    bool inUse = false;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

} // namespace stopgo::platform
