/*
 * Turns a stretch of spline into triangles. Build empties the mesh, works on a corrected copy of
 * the settings, converts the percent range to distances and calls BuildStrip once for a solid line
 * or once per dash. BuildStrip chooses the distances, samples the spline there into rings and
 * appends faces between neighbouring rings. Both scratch lists belong to the object and are
 * refilled for every strip, so one extruder cannot run two builds at once. Build marks the mesh
 * changed on every way out, including the empty ones.
 */
#include "platform/spline/SplineMeshExtruder.h"

#include "platform/core/Log.h"
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace stopgo::platform {

namespace {
float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Works on a copy, so the caller's settings keep their values. Non-finite numbers are replaced
// before max and clamp see them, because comparisons with NaN would give no useful bound.
SplineMeshExtruder::Settings Sanitized(SplineMeshExtruder::Settings s) {
    s.width = std::max(FiniteOr(s.width, 1.f), 0.f);
    s.thickness = std::max(FiniteOr(s.thickness, 0.f), 0.f);
    s.heightOffset = FiniteOr(s.heightOffset, 0.f);
    s.from = std::clamp(FiniteOr(s.from, 0.f), 0.f, 1.f);
    s.to = std::clamp(FiniteOr(s.to, 1.f), 0.f, 1.f);
    if (s.from > s.to) {
        std::swap(s.from, s.to);
    }
    // Must end up above zero: Build divides by it, and the ring loop in BuildStrip would never
    // reach its end with a zero step. The tile length below is a divisor too.
    s.step = FiniteOr(s.step, 1.f) > 0.f ? FiniteOr(s.step, 1.f) : 1.f;
    s.uvTileLength = FiniteOr(s.uvTileLength, 1.f) > 0.f ? FiniteOr(s.uvTileLength, 1.f) : 1.f;
    s.dashLength = std::max(FiniteOr(s.dashLength, 0.f), 0.f);
    s.gapLength = std::max(FiniteOr(s.gapLength, 0.f), 0.f);
    return s;
}

void ClearGeometry(Mesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
}
} // namespace

// One flag covers all messages, so the first warning of an extruder silences any later one, even
// about something else.
void SplineMeshExtruder::Warn(const char* what) {
    if (!_warned) {
        _warned = true;
        Log::Warning(std::string("SplineMeshExtruder: ") + what);
    }
}

bool SplineMeshExtruder::Build(const Spline& spline, Mesh& mesh) {
    ClearGeometry(mesh);
    const Settings s = Sanitized(_settings);
    const float length = spline.CalculateLength();
    if (spline.SegmentCount() == 0 || !(length > 0.f)) {
        Warn("the spline has no length; the mesh is empty");
        mesh.MarkChanged();
        return false;
    }
    const float d0 = spline.DistanceAtPercent(s.from);
    const float d1 = spline.DistanceAtPercent(s.to);
    const float span = d1 - d0;
    // An empty range, such as from equal to to, is treated as a normal request and gives an empty
    // mesh without a warning.
    if (!(span > 0.f)) {
        mesh.MarkChanged();
        return false;
    }
    float step = s.step;
    // A span of 50000 with step 1 exceeds 20000, so the step becomes 2.5. Rings at control points
    // come on top of this limit.
    if (span / step > static_cast<float>(kMaxRings)) {
        Warn("sampling step too fine for the road's length; coarsened");
        step = span / static_cast<float>(kMaxRings);
    }
    bool dashed = s.dashLength > 0.f && s.gapLength > 0.f;
    const float period = s.dashLength + s.gapLength;
    // Half the ring limit, because a dash needs at least two rings. The dashed test comes first
    // and so keeps a zero period out of the division.
    if (dashed && span / period > static_cast<float>(kMaxRings / 2)) {
        Warn("dashes too short for the road's length; drawn as one line");
        dashed = false;
    }
    if (!dashed) {
        BuildStrip(spline, s, d0, d1, step, mesh);
    } else {
        for (int k = 0;; ++k) {
            // Multiplying by k instead of adding the period each time keeps rounding errors from
            // piling up. With dash 2 and gap 1 over 0 to 7, the dashes are 0-2, 3-5 and a cut 6-7.
            const float a = d0 + period * static_cast<float>(k);
            if (a >= d1) {
                break;
            }
            const float b = std::min(a + s.dashLength, d1);
            // A shorter remainder would have its two ends merged into one ring by BuildStrip and
            // give no face.
            if (b - a > 1e-4f) {
                BuildStrip(spline, s, a, b, step, mesh);
            }
        }
    }
    mesh.MarkChanged();
    return !mesh.positions.empty();
}

// Appends one closed piece to the mesh and leaves earlier pieces alone. Expects from to be below
// to.
void SplineMeshExtruder::BuildStrip(const Spline& spline, const Settings& s, float from, float to, float step,
                                    Mesh& mesh) {
    // Ring places: the ends, every step, and each control point so corners stay sharp.
    _ringDistances.clear();
    _ringDistances.push_back(from);
    for (int k = 1;; ++k) {
        const float d = from + step * static_cast<float>(k);
        if (d >= to) {
            break;
        }
        _ringDistances.push_back(d);
    }
    for (std::size_t i = 0; i < spline.PointCount(); ++i) {
        const float d = spline.PointDistance(i);
        if (d > from && d < to) {
            _ringDistances.push_back(d);
        }
    }
    _ringDistances.push_back(to);
    std::sort(_ringDistances.begin(), _ringDistances.end());
    constexpr float kMerge = 1e-4f;
    // Compacts the sorted list in place, comparing with the last distance kept: 0, 1, 1.00005, 2
    // becomes 0, 1, 2. Near-equal rings would otherwise give sliver quads.
    std::size_t kept = 1;
    for (std::size_t i = 1; i < _ringDistances.size(); ++i) {
        if (_ringDistances[i] - _ringDistances[kept - 1] > kMerge) {
            _ringDistances[kept++] = _ringDistances[i];
        }
    }
    _ringDistances.resize(kept);
    _ringDistances.back() = to; // a merge may have kept a ring just short of the end
    if (_ringDistances.size() < 2) {
        return;
    }

    _rings.clear();
    for (const float d : _ringDistances) {
        const SplineSample sample = spline.EvaluateAtDistance(d);
        const float half = 0.5f * s.width * (s.useSize ? sample.size : 1.f);
        // The lift follows the sample's up, not world up, so a centre line also stays above a
        // banked road.
        const glm::vec3 centre = sample.position + sample.up * s.heightOffset;
        _rings.push_back(Ring{centre - sample.right * half, centre + sample.right * half, sample.up,
                              sample.right, sample.forward, sample.color, d / s.uvTileLength});
    }

    // Colours are added for every vertex or for none, so the colour list is either empty or as
    // long as the positions.
    auto vertex = [&](glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
        if (s.vertexColors) {
            mesh.colors.push_back(color);
        }
    };
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    };
    // One face along the strip: corners a and b of every ring, quads between neighbouring rings.
    // `flip` reverses the winding for faces whose clockwise order runs from b to a.
    auto strip = [&](auto cornerA, auto cornerB, auto normal, bool flip) {
        // Indices count from the vertices already in the mesh, which lets dashes and faces share
        // one buffer.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Ring& r : _rings) {
            vertex(cornerA(r), normal(r), {0.f, r.v}, r.color);
            vertex(cornerB(r), normal(r), {1.f, r.v}, r.color);
        }
        for (std::uint32_t k = 0; k + 1 < _rings.size(); ++k) {
            // Each ring adds two vertices, a then b. With base 0 and k 1 the corners are 2, 3 and
            // 4, 5, and the unflipped quad runs 2, 4, 5, 3.
            const std::uint32_t a0 = base + 2 * k, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
            flip ? quad(a0, b0, b1, a1) : quad(a0, a1, b1, b0);
        }
    };
    const float t = s.thickness;
    strip([](const Ring& r) { return r.left; }, [](const Ring& r) { return r.right; },
          [](const Ring& r) { return r.up; }, false);
    if (t <= 0.f) {
        return;
    }
    // The same left and right edges seen from below run the other way round, hence the flip.
    strip([t](const Ring& r) { return r.left - r.up * t; }, [t](const Ring& r) { return r.right - r.up * t; },
          [](const Ring& r) { return -r.up; }, true);
    // Both sides run from top edge to bottom edge but are seen from opposite directions, so just
    // one of them is flipped. Here u goes from 0 at the top to 1 at the bottom.
    strip([](const Ring& r) { return r.left; }, [t](const Ring& r) { return r.left - r.up * t; },
          [](const Ring& r) { return -r.side; }, true);
    strip([](const Ring& r) { return r.right; }, [t](const Ring& r) { return r.right - r.up * t; },
          [](const Ring& r) { return r.side; }, false);
    // End caps: corners top-left, top-right, bottom-right, bottom-left.
    auto cap = [&](const Ring& r, glm::vec3 normal, bool atStart) {
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        vertex(r.left, normal, {0.f, 0.f}, r.color);
        vertex(r.right, normal, {1.f, 0.f}, r.color);
        vertex(r.right - r.up * t, normal, {1.f, 1.f}, r.color);
        vertex(r.left - r.up * t, normal, {0.f, 1.f}, r.color);
        // The two caps face opposite ways, so the end cap takes the corners in reverse order to
        // stay clockwise from its outside.
        atStart ? quad(base, base + 1, base + 2, base + 3) : quad(base, base + 3, base + 2, base + 1);
    };
    cap(_rings.front(), -_rings.front().forward, true);
    cap(_rings.back(), _rings.back().forward, false);
}

} // namespace stopgo::platform
