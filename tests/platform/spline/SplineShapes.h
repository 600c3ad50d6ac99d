#pragma once

#include "platform/core/Log.h"
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Small splines and checks shared by the spline tests.
namespace spline_shapes {

using stopgo::platform::Spline;
using stopgo::platform::SplinePoint;
using stopgo::platform::SplineType;

constexpr float kPi = 3.14159265f;
// Handle length that makes a cubic Bezier hug a quarter circle (radius error below 0.03%).
constexpr float kCircleHandle = 0.5522847f;

inline SplinePoint At(glm::vec3 position) {
    SplinePoint p;
    p.position = position;
    return p;
}

// Linear spline through the given positions.
inline Spline Polyline(const std::vector<glm::vec3>& positions, bool closed = false) {
    Spline s;
    s.SetType(SplineType::Linear);
    s.SetClosed(closed);
    for (auto p : positions) {
        s.AddPoint(At(p));
    }
    return s;
}

// Points every `spacing` units along +Z, `count` of them.
inline Spline StraightZ(int count, float spacing) {
    std::vector<glm::vec3> positions;
    for (int i = 0; i < count; ++i) {
        positions.push_back({0.f, 0.f, spacing * static_cast<float>(i)});
    }
    return Polyline(positions);
}

// A quarter circle in the ground plane from (r, 0, 0) to (0, 0, r) around the origin.
inline Spline QuarterCircle(float r) {
    Spline s;
    SplinePoint a = At({r, 0.f, 0.f}), b = At({0.f, 0.f, r});
    a.handleOut = {0.f, 0.f, kCircleHandle * r};
    b.handleIn = {kCircleHandle * r, 0.f, 0.f};
    s.AddPoint(a);
    s.AddPoint(b);
    return s;
}

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

inline bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace spline_shapes
