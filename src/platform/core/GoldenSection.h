#pragma once

namespace stopgo::platform {

// Where f is smallest in [lo, hi], for an f with one minimum there (a convex distance, say): each
// step narrows the bracket by the golden ratio, reusing one of the two inner values, so `steps`
// steps cost steps + 2 calls of f. Returns the middle of the final bracket (32 steps narrow it to
// about 2e-7 of the start). A caller that may have its minimum at an end compares the ends itself.
template <class F> float GoldenSectionMinimum(F&& f, float lo, float hi, int steps = 32) {
    constexpr float kRatio = 0.6180339887f; // 1 / golden ratio
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1);
    float f2 = f(x2);
    for (int i = 0; i < steps; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    return 0.5f * (lo + hi);
}

} // namespace stopgo::platform
