#pragma once

#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {

class Spline;

// Builds a road mesh by sweeping a flat cross-section along a spline: a strip `width` wide (times the
// point size) centred on the spline and lying in its right/up plane, optionally `thickness` deep with
// an underside, two sides and end caps, optionally cut into dashes (the dotted centre line).
//
// Rings of vertices stand at most `step` world units apart, and at every control point inside the
// range, between the percents `from` and `to`. The mesh is in the spline's space (the world spline
// gives a world mesh). Conventions, as Mesh: Y up, left-handed, front faces clockwise seen from their
// outside, so the road's top is clockwise seen from above (left edge, next left, next right, right).
// Faces do not share vertices, so every face has its own normal: top +up, underside -up, sides
// +-right, caps +-forward.
// UVs: u runs 0 (left edge) to 1 (right edge) across the top, v = distance along the whole spline /
// uvTileLength, so a texture scrolls along the road and stays put when the range is clipped.
class SplineMeshExtruder {
public:
    struct Settings {
        float width = 1.f;
        float thickness = 0.f;    // > 0: underside, sides and end caps
        float heightOffset = 0.f; // along up: lifts a centre line above the road it lies on
        float from = 0.f;         // percent range; swapped when reversed
        float to = 1.f;
        float step = 1.f;          // largest distance between rings, world units
        float uvTileLength = 1.f;  // world units per texture repeat along the road
        float dashLength = 0.f;    // > 0 with gapLength > 0: dashes of this length ...
        float gapLength = 0.f;     // ... separated by gaps of this length, from the range's start
        bool useSize = true;       // scale the width by the points' size
        bool vertexColors = false; // fill Mesh::colors from the points' colours
    };

    // Caps on the work one build may do; a finer request is coarsened, with a logged warning.
    static constexpr int kMaxRings = 20000;

    SplineMeshExtruder() = default;
    explicit SplineMeshExtruder(const Settings& settings) : _settings(settings) {}

    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }

    // Replaces the mesh's geometry (its name is kept) and marks it changed. Returns false, leaving
    // the mesh empty, when there is nothing to build: a spline without length or an empty range.
    bool Build(const Spline& spline, Mesh& mesh);

private:
    struct Ring {
        glm::vec3 left, right; // top corners
        glm::vec3 up, side, forward;
        glm::vec4 color;
        float v;
    };

    void BuildStrip(const Spline& spline, const Settings& s, float from, float to, float step, Mesh& mesh);
    void Warn(const char* what);

    Settings _settings;
    std::vector<float> _ringDistances;
    std::vector<Ring> _rings;
    bool _warned = false;
};

} // namespace stopgo::platform
