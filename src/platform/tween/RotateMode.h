#pragma once

namespace stopgo::platform {

// How a rotation tween gets from its start to its end, given as Euler degrees.
enum class RotateMode {
    Shortest,     // to the absolute orientation the short way round (350 to 10 turns 20 degrees)
    Beyond360,    // the Euler angles themselves are interpolated, so 0 to 720 spins twice
    LocalAxisAdd, // the angles are added about the local axes, relative to the start: 360 is a full turn
};

} // namespace stopgo::platform
