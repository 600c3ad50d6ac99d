#pragma once

namespace stopgo::platform {

// The "clock" section of the developer settings: {"clock": {"offsetHours": 24}} moves the game's
// clock a day forward, so a tester sees tomorrow's calendar without waiting.
struct ClockSettings {
    double offsetHours = 0.0;

    template <class V> void Fields(V& v) { v("offsetHours", offsetHours); }
};

} // namespace stopgo::platform
