/*
 * Turns a list of points into a smooth curve that can be read at constant speed. Build keeps the
 * distinct points and samples the curve into a table of cumulative lengths. PointAt and
 * DirectionAt ask Locate to turn a fraction of the total length into a segment and a local t, then
 * evaluate the curve or its derivative there. Build must run again whenever the points change, as
 * the table is computed only there.
 */
#include "platform/tween/TweenPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace stopgo::platform {

namespace {
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

glm::vec3 CatmullRomDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    return 0.5f * ((p2 - p0) + 2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t +
                   3.f * (3.f * p1 - p0 - 3.f * p2 + p3) * t * t);
}
} // namespace

void TweenPath::Build(glm::vec3 start, const std::vector<glm::vec3>& points, int resolution) {
    _resolution = std::max(1, resolution);
    _points.clear();
    _lengths.clear();
    _points.push_back(start);
    for (const auto& p : points) {
        // Points almost on top of the last kept one are dropped, so every segment has a usable
        // chord, which DirectionAt falls back on.
        if (glm::distance(p, _points.back()) > 1e-4f) {
            _points.push_back(p);
        }
    }
    const int segments = static_cast<int>(_points.size()) - 1;
    _lengths.push_back(0.f);
    glm::vec3 previous = start;
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= _resolution; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(_resolution);
            const glm::vec3 q = CatmullRom(Control(s - 1), Control(s), Control(s + 1), Control(s + 2), t);
            // Entry j belongs to curve parameter j / _resolution. Two segments at resolution 10
            // give 21 entries, counting the leading 0.
            _lengths.push_back(_lengths.back() + glm::distance(previous, q));
            previous = q;
        }
    }
}

void TweenPath::Clear() {
    _points.clear();
    _lengths.clear();
}

glm::vec3 TweenPath::Control(int i) const {
    const int last = static_cast<int>(_points.size()) - 1;
    // Phantom ends mirror the neighbouring point, so the curve leaves and enters along the chords.
    if (i < 0) {
        // The start tangent is half of P1 - (2 * P0 - P1), which is P1 - P0.
        return 2.f * _points[0] - _points[std::min(1, last)];
    }
    if (i > last) {
        return 2.f * _points[static_cast<std::size_t>(last)] -
               _points[static_cast<std::size_t>(std::max(0, last - 1))];
    }
    return _points[static_cast<std::size_t>(i)];
}

void TweenPath::Locate(float p, int& segment, float& t) const {
    // Needs at least two points; both callers return earlier otherwise.
    const float target = std::clamp(p, 0.f, 1.f) * Length();
    // The first sample whose cumulative length reaches the target.
    const auto it = std::lower_bound(_lengths.begin(), _lengths.end(), target);
    auto j = static_cast<int>(it - _lengths.begin());
    float param; // in samples from the start
    if (j == 0) {
        param = 0.f;
    } else {
        j = std::min(j, static_cast<int>(_lengths.size()) - 1);
        const float a = _lengths[static_cast<std::size_t>(j - 1)];
        const float b = _lengths[static_cast<std::size_t>(j)];
        const float f = b > a ? (target - a) / (b - a) : 1.f;
        // At resolution 10, a target halfway between entries 14 and 15 gives 14.5, hence global
        // 1.45: segment 1, t = 0.45.
        param = static_cast<float>(j - 1) + std::clamp(f, 0.f, 1.f);
    }
    const int segments = static_cast<int>(_points.size()) - 1;
    const float global = param / static_cast<float>(_resolution);
    // At p = 1 global equals the segment count; the min keeps the last segment, with t = 1.
    segment = std::min(static_cast<int>(global), segments - 1);
    t = global - static_cast<float>(segment);
}

glm::vec3 TweenPath::PointAt(float p) const {
    if (_points.size() < 2) {
        return _points.empty() ? glm::vec3(0.f) : _points[0];
    }
    int s;
    float t;
    Locate(p, s, t);
    if (t >= 1.f) {
        return _points[static_cast<std::size_t>(s + 1)]; // land exactly on the point
    }
    return CatmullRom(Control(s - 1), Control(s), Control(s + 1), Control(s + 2), t);
}

glm::vec3 TweenPath::DirectionAt(float p) const {
    if (_points.size() < 2) {
        return glm::vec3(0.f);
    }
    int s;
    float t;
    Locate(p, s, t);
    glm::vec3 d = CatmullRomDerivative(Control(s - 1), Control(s), Control(s + 1), Control(s + 2), t);
    if (glm::length(d) < 1e-6f) {
        // The tangent can vanish where neighbouring control points cancel out, so the chord
        // supplies the direction.
        d = Control(s + 1) - Control(s);
    }
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec3(0.f);
}

} // namespace stopgo::platform
