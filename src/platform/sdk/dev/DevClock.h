#pragma once

#include <cstdint>

namespace stopgo::platform {

// Applies the developer settings' clock offset (see ClockSettings) to the game's Clock, again each
// time the settings file changes. Main thread only.
class DevClock {
public:
    // Beyond this the offset is refused (logged) and none is applied: ten years either way.
    static constexpr double kMaxOffsetHours = 24.0 * 366.0 * 10.0;

    // Once a frame (the engine's frame calls it): re-reads the settings when due.
    static void Tick();
    // The offset the settings ask for, in whole seconds; 0, with an error line, for one out of range.
    static std::int64_t OffsetSeconds(double offsetHours);
};

} // namespace stopgo::platform
