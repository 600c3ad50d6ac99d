#pragma once

#include "platform/spline/SplinePoint.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stopgo::platform {

// A curve through control points, evaluated by percent and by distance.
//
// Percent is the curve parameter: every segment between two neighbouring control points spans the
// same share of [0, 1], so control point i sits exactly at PointPercent(i) = i / SegmentCount(). An
// open spline runs from the first point (0) to the last (1); a closed one has one more segment, from
// the last point back to the first. An arc-length table (SamplesPerSegment() samples per segment)
// converts between percent and distance in the spline's own units.
//
// Edits are cheap: the segments and the table are rebuilt on the next query (main thread only).
// Degenerate input never crashes nor yields NaN: no points gives the origin, one point gives that
// point, coincident points give zero-length stretches, non-finite values are replaced by zero. Each
// kind of problem is logged once per spline.
class Spline {
public:
    static constexpr int kDefaultSamplesPerSegment = 16;
    static constexpr int kMaxSamplesPerSegment = 1024;

    // Names the spline in log lines.
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }

    SplineType Type() const { return _type; }
    void SetType(SplineType type);
    bool IsClosed() const { return _closed; }
    void SetClosed(bool closed);
    int SamplesPerSegment() const { return _samplesPerSegment; }
    // More samples: more exact distances and projection, a slower rebuild. Clamped to [1, 1024].
    void SetSamplesPerSegment(int samples);

    // --- Control points -------------------------------------------------------------------------
    std::size_t PointCount() const { return _points.size(); }
    const std::vector<SplinePoint>& Points() const { return _points; }
    // An index out of range is logged and reads a default point.
    const SplinePoint& Point(std::size_t index) const;
    void SetPoints(const std::vector<SplinePoint>& points);
    void AddPoint(const SplinePoint& point);
    // An index out of range is logged and ignored.
    void SetPoint(std::size_t index, const SplinePoint& point);
    void RemovePoint(std::size_t index);
    void Clear();
    // Changes with every edit (and differs between splines), so users of the geometry (followers,
    // meshes) can tell it changed.
    std::uint64_t Version() const { return _version; }

    // --- Geometry -------------------------------------------------------------------------------
    // Open: PointCount() - 1; closed: PointCount(); no segments with fewer than two points.
    std::size_t SegmentCount() const;
    // Length of the part between two percents (in either order); the whole length by default.
    float CalculateLength(float fromPercent = 0.f, float toPercent = 1.f) const;

    // Percent outside [0, 1] is clamped on an open spline and wrapped on a closed one.
    SplineSample Evaluate(float percent) const;
    glm::vec3 EvaluatePosition(float percent) const;
    // Distance outside [0, length] is clamped on an open spline and wrapped on a closed one.
    SplineSample EvaluateAtDistance(float distance) const;
    float DistanceAtPercent(float percent) const;
    float PercentAtDistance(float distance) const;
    // The percent `distance` world units on from `fromPercent` (negative: backward); clamped at the
    // ends of an open spline, wrapped on a closed one.
    float Travel(float fromPercent, float distance) const;
    // Where control point `index` sits; an index out of range is clamped.
    float PointPercent(std::size_t index) const;
    float PointDistance(std::size_t index) const;
    // The nearest place on the spline to a point (its percent and distance are in the sample).
    SplineSample Project(glm::vec3 point) const;

private:
    // Every segment is a cubic Bezier, whatever the spline type: the type only decides the inner
    // control points, so one evaluator, one tangent and one table serve all three.
    struct Segment {
        glm::vec3 p0, c0, c1, p1;
        glm::vec3 chord; // unit direction used where the curve has no tangent (coincident points)
    };
    enum Problem : std::uint8_t {
        kTooFewPoints = 1,
        kZeroLength = 2,
        kNonFinitePoint = 4,
        kNonFiniteInput = 8,
        kBadIndex = 16,
    };

    void Changed();
    void EnsureBuilt() const;
    void BuildSegments() const;
    void BuildTable() const;
    // direction: +1 the outgoing handle, -1 the incoming one.
    glm::vec3 SegmentHandle(std::size_t i, int direction) const;
    SplinePoint Sanitized(const SplinePoint& point) const;
    float NormalizePercent(float percent) const;
    float NormalizeDistance(float distance) const;
    SplineSample SampleAt(float percent, float distance) const;
    void Report(Problem problem, const char* what) const;

    std::string _name = "Spline";
    std::vector<SplinePoint> _points;
    SplineType _type = SplineType::Bezier;
    bool _closed = false;
    int _samplesPerSegment = kDefaultSamplesPerSegment;
    std::uint64_t _version = 0;

    // Rebuilt lazily from the points.
    mutable bool _built = false;
    mutable std::vector<Segment> _segments;
    mutable std::vector<float> _sampleDistance;     // cumulative, one per sample, first 0, last length
    mutable std::vector<glm::vec3> _samplePosition; // same samples, for projection
    mutable std::uint8_t _reported = 0;
};

} // namespace stopgo::platform
