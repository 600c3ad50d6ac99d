#pragma once

namespace stopgo::platform {

// Where a fill starts: horizontal Left 0 / Right 1, vertical Bottom 0 / Top 1, radial Bottom 0,
// Right 1, Top 2, Left 3.
struct FillOrigin {
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    static constexpr int Bottom = 0;
    static constexpr int Top = 1;
    static constexpr int RadialBottom = 0;
    static constexpr int RadialRight = 1;
    static constexpr int RadialTop = 2;
    static constexpr int RadialLeft = 3;
};

} // namespace stopgo::platform
