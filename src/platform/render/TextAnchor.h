#pragma once

namespace stopgo::platform {

// Which point of a text block sits at its Transform's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How the lines of a multi-line text line up with each other.
enum class TextAlignment { Left, Center, Right };

} // namespace stopgo::platform
