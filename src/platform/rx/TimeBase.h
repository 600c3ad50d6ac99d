#pragma once

namespace stopgo::platform {

// Which of Time's clocks a wait counts on: the scaled one stops while the game is paused (time scale
// 0), the unscaled one keeps going (pause menus, network waits).
enum class TimeBase { Scaled, Unscaled };

} // namespace stopgo::platform
