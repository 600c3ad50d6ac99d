#pragma once

namespace stopgo::frame {

// A day of the week as older saves numbered it (Sunday first).
enum class LegacyDayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

} // namespace stopgo::frame
