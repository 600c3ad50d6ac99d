#pragma once

namespace stopgo::platform {

// How a spline runs between its control points.
enum class SplineType {
    Bezier,     // cubic, shaped by each point's handles (or automatic handles)
    CatmullRom, // through every point, shaped by the neighbours; handles are ignored
    Linear,     // straight segments at constant speed; handles are ignored
};

} // namespace stopgo::platform
