#pragma once

#include "platform/routine/Routine.h"

namespace stopgo::toolkit {

// Shared waits for routines: `co_await Wait::HalfSecond;`. The timed ones count scaled game time.
struct Wait {
    static constexpr platform::Seconds PointOneSecond{0.1f};
    static constexpr platform::Seconds QuarterOfSecond{0.25f};
    static constexpr platform::Seconds HalfSecond{0.5f};
    static constexpr platform::Seconds OneSecond{1.f};
    // Routines resume once per frame, after the per-frame phase; the earliest point after the next
    // fixed step, or after the end of this frame, is the next frame's resume.
    static constexpr platform::NextFrame ForFixedUpdate{};
    static constexpr platform::NextFrame ForEndOfFrame{};
};

} // namespace stopgo::toolkit
