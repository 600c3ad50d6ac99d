#pragma once

namespace stopgo::platform {

// How a looping tween repeats: Restart jumps back to the start, Yoyo plays every other loop backwards,
// Incremental continues from where the previous loop ended (a move by 1 goes 1, 2, 3...); punches,
// shakes, paths and sequences repeat as with Restart.
enum class LoopType { Restart, Yoyo, Incremental };

} // namespace stopgo::platform
