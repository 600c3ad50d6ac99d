/*
 * Evaluates a value over time from keys held in time order. The constructor sorts and AddKey
 * inserts in place, because the binary search in Evaluate depends on that order. _auto runs
 * parallel to _keys and marks the keys whose tangents are recomputed after each AddKey, so both
 * vectors must change together. Each segment follows the interpolation of its left key.
 */
#include "platform/render/Curve.h"

#include <algorithm>

namespace stopgo::platform {

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, so two keys at one time make a
    // jump from the first value to the second.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    _auto.assign(_keys.size(), false);
}

Curve Curve::Constant(float value) {
    return Curve({CurveKey{0.f, value, 0.f, 0.f, CurveInterpolation::Constant}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    return Curve({CurveKey{t0, v0, 0.f, 0.f, CurveInterpolation::Linear},
                  CurveKey{t1, v1, 0.f, 0.f, CurveInterpolation::Linear}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    // With zero tangents the Hermite blend reduces to 3u^2 - 2u^3: a quarter of the way through,
    // the value has covered about 0.156 of the change.
    return Curve({CurveKey{t0, v0, 0.f, 0.f, CurveInterpolation::Smooth},
                  CurveKey{t1, v1, 0.f, 0.f, CurveInterpolation::Smooth}});
}

int Curve::AddKey(float time, float value) {
    const auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
    // The index is taken before the insert, which invalidates the iterator.
    const auto index = static_cast<std::size_t>(it - _keys.begin());
    _keys.insert(it, CurveKey{time, value, 0.f, 0.f, CurveInterpolation::Smooth});
    _auto.insert(_auto.begin() + static_cast<std::ptrdiff_t>(index), true);
    AutoTangents();
    return static_cast<int>(index);
}

// For keys (0, 0), (1, 2) and (3, 3) the slopes are 2, then 3 / 3 = 1, then 0.5. A lone key is its
// own neighbour on both sides, so dt is 0 and it stays flat.
void Curve::AutoTangents() {
    const std::size_t n = _keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!_auto[i]) {
            continue;
        }
        const CurveKey& prev = _keys[i > 0 ? i - 1 : i];
        const CurveKey& next = _keys[i + 1 < n ? i + 1 : i];
        const float dt = next.time - prev.time;
        const float slope = dt > 0.f ? (next.value - prev.value) / dt : 0.f;
        _keys[i].inTangent = slope;
        _keys[i].outTangent = slope;
    }
}

float Curve::Evaluate(float t) const {
    if (_keys.empty()) {
        return 0.f;
    }
    if (t <= _keys.front().time) {
        return _keys.front().value;
    }
    if (t >= _keys.back().time) {
        return _keys.back().value;
    }
    const auto it = std::upper_bound(_keys.begin(), _keys.end(), t,
                                     [](float x, const CurveKey& k) { return x < k.time; });
    // A finite t that gets here lies strictly between the end keys, so the search stops past the
    // first key and before the end, and it - 1 is valid.
    const CurveKey& b = *it;
    const CurveKey& a = *(it - 1);
    const float span = b.time - a.time;
    if (span <= 0.f) {
        return b.value;
    }
    const float u = (t - a.time) / span;
    switch (a.interpolation) {
    case CurveInterpolation::Constant:
        return a.value;
    case CurveInterpolation::Linear:
        return a.value + (b.value - a.value) * u;
    case CurveInterpolation::Smooth:
        break;
    }
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.f * u3 - 3.f * u2 + 1.f;
    const float h10 = u3 - 2.f * u2 + u;
    const float h01 = -2.f * u3 + 3.f * u2;
    const float h11 = u3 - u2;
    // Tangents are in value per time while u runs from 0 to 1, so each is multiplied by the span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace stopgo::platform
