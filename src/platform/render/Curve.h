#pragma once

#include <vector>

namespace stopgo::platform {

// How a curve goes from a key to the next one.
enum class CurveInterpolation {
    Smooth,   // cubic Hermite through the keys' tangents
    Linear,   // straight line to the next key
    Constant, // holds the key's value until the next key
};

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;  // slope arriving at the key (value per time)
    float outTangent = 0.f; // slope leaving the key
    CurveInterpolation interpolation = CurveInterpolation::Smooth; // of the segment after this key
};

// A value over time made of keys, like an engine's animation curve. Outside the keys it holds the
// first or last value; an empty curve reads 0.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys); // sorted by time; tangents kept as given

    static Curve Constant(float value);
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Smooth with flat ends: starts and ends at rest.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a smooth key and recomputes the tangents of all keys added this way (slope through the
    // neighbours, one-sided at the ends), so two keys make a straight line. Returns the key index.
    int AddKey(float time, float value);

    const std::vector<CurveKey>& Keys() const { return _keys; }

    // Does not allocate.
    float Evaluate(float t) const;

private:
    void AutoTangents();

    std::vector<CurveKey> _keys;
    std::vector<bool> _auto; // per key: tangents computed by AddKey
};

} // namespace stopgo::platform
