/*
 * Turns control points into cubic Bezier segments and a cumulative arc-length table, and answers
 * queries by percent or by distance from them. Edits go through Changed, which takes a new version
 * and marks the built data stale; queries that need the geometry call EnsureBuilt first. The two
 * Normalize functions bring input into range, and SampleAt turns a matching percent and distance
 * into a full sample. Project searches the table's positions, then refines the result on the curve
 * itself.
 */
#include "platform/spline/Spline.h"

#include "platform/core/GoldenSection.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stopgo::platform {

namespace {
// Compared with squared lengths, so a vector shorter than about 1e-6 units counts as zero.
constexpr float kTinySquared = 1e-12f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(glm::vec4 v) {
    return Finite(glm::vec3(v)) && std::isfinite(v.w);
}

glm::vec3 Bezier(glm::vec3 p0, glm::vec3 c0, glm::vec3 c1, glm::vec3 p1, float t) {
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * c0 + 3.f * u * t * t * c1 + t * t * t * p1;
}

// The derivative by t, not normalised: BuildTable integrates its length to get distance, and
// SampleAt uses its direction as the tangent.
glm::vec3 BezierDerivative(glm::vec3 p0, glm::vec3 c0, glm::vec3 c1, glm::vec3 p1, float t) {
    const float u = 1.f - t;
    return 3.f * u * u * (c0 - p0) + 6.f * u * t * (c1 - c0) + 3.f * t * t * (p1 - c1);
}

// Five-point Gauss-Legendre on [-1, 1]: arc length of a cubic stretch exact to well below a sample.
constexpr float kGaussX[5] = {0.f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
// The weights sum to 2, the width of [-1, 1], so BuildTable scales the weighted sum by half the
// width of its stretch.
constexpr float kGaussW[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};

// The fallback is returned as it is, without being normalised. A NaN length fails the comparison
// and takes the fallback too.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
    const float len2 = glm::dot(v, v);
    return len2 > kTinySquared ? v / std::sqrt(len2) : fallback;
}
} // namespace

// --- Setup and points ---------------------------------------------------------------------------

void Spline::SetType(SplineType type) {
    if (type != _type) {
        _type = type;
        Changed();
    }
}

void Spline::SetClosed(bool closed) {
    if (closed != _closed) {
        _closed = closed;
        Changed();
    }
}

void Spline::SetSamplesPerSegment(int samples) {
    samples = std::clamp(samples, 1, kMaxSamplesPerSegment);
    if (samples != _samplesPerSegment) {
        _samplesPerSegment = samples;
        Changed();
    }
}

// The reference points into the point list, so an edit that reallocates or shrinks the list can
// leave it dangling.
const SplinePoint& Spline::Point(std::size_t index) const {
    static const SplinePoint kDefault{};
    if (index >= _points.size()) {
        Report(kBadIndex, "control point index out of range");
        return kDefault;
    }
    return _points[index];
}

void Spline::SetPoints(const std::vector<SplinePoint>& points) {
    _points = points; // keeps the capacity, so a moving spline does not allocate per frame
    for (auto& p : _points) {
        p = Sanitized(p);
    }
    Changed();
}

void Spline::AddPoint(const SplinePoint& point) {
    _points.push_back(Sanitized(point));
    Changed();
}

void Spline::SetPoint(std::size_t index, const SplinePoint& point) {
    if (index >= _points.size()) {
        Report(kBadIndex, "control point index out of range");
        return;
    }
    _points[index] = Sanitized(point);
    Changed();
}

void Spline::RemovePoint(std::size_t index) {
    if (index >= _points.size()) {
        Report(kBadIndex, "control point index out of range");
        return;
    }
    _points.erase(_points.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
}

void Spline::Clear() {
    _points.clear();
    Changed();
}

void Spline::Changed() {
    // Versions come from one process-wide counter, so a spline copied over another never reuses
    // a version its users already saw. Never reset: uniqueness is all it promises.
    static std::uint64_t lastVersion = 0;
    _version = ++lastVersion;
    // Edits just mark the data stale, so a run of them costs one rebuild at the next query.
    _built = false;
}

// Position, handles and normal are repaired one component at a time: a position of (NaN, 2, 3)
// becomes (0, 2, 3). A colour with one bad component becomes opaque white as a whole. The normal
// is repaired before it is normalised, and a zero normal becomes +Y.
SplinePoint Spline::Sanitized(const SplinePoint& point) const {
    SplinePoint p = point;
    bool bad = false;
    auto fix3 = [&bad](glm::vec3& v, glm::vec3 fallback) {
        if (!Finite(v)) {
            bad = true;
            for (int i = 0; i < 3; ++i) {
                v[i] = std::isfinite(v[i]) ? v[i] : fallback[i];
            }
        }
    };
    fix3(p.position, glm::vec3(0.f));
    fix3(p.handleIn, glm::vec3(0.f));
    fix3(p.handleOut, glm::vec3(0.f));
    fix3(p.normal, glm::vec3(0.f));
    p.normal = SafeNormalize(p.normal, {0.f, 1.f, 0.f});
    if (!Finite(p.color)) {
        bad = true;
        p.color = glm::vec4(1.f);
    }
    if (!std::isfinite(p.size)) {
        bad = true;
        p.size = 1.f;
    }
    if (!std::isfinite(p.autoHandleDistance)) {
        bad = true;
        p.autoHandleDistance = SplinePoint::kDefaultAutoHandleDistance;
    }
    if (bad) {
        Report(kNonFinitePoint, "control point with a non-finite value; replaced by a default");
    }
    return p;
}

void Spline::Report(Problem problem, const char* what) const {
    // One bit for each kind of problem. Edits do not clear the bits, so a problem that goes away
    // and comes back is not logged again.
    if (_reported & problem) {
        return;
    }
    _reported = static_cast<std::uint8_t>(_reported | problem);
    std::string line = "Spline '" + _name + "': " + what;
    if (problem == kTooFewPoints || problem == kZeroLength) {
        Log::Warning(line);
    } else {
        Log::Error(line);
    }
}

// --- Building -----------------------------------------------------------------------------------

std::size_t Spline::SegmentCount() const {
    const std::size_t n = _points.size();
    if (n < 2) {
        return 0;
    }
    // Four points give three segments when open and four when closed. Two closed points give two
    // segments, one out and one back.
    return _closed ? n : n - 1;
}

void Spline::EnsureBuilt() const {
    if (_built) {
        return;
    }
    // The order matters, since the table is integrated over the segments just built. The flag is
    // set even when there are too few points, so an empty spline is not rebuilt by every query.
    BuildSegments();
    BuildTable();
    _built = true;
}

// The effective handle of point i toward its next neighbour (direction +1, the outgoing one) or its
// previous one (-1, the incoming one): its own, or one aimed along its neighbours.
glm::vec3 Spline::SegmentHandle(std::size_t i, int direction) const {
    const SplinePoint& p = _points[i];
    const bool outgoing = direction > 0;
    if (!p.autoHandles) {
        return outgoing ? p.handleOut : p.handleIn;
    }
    const std::size_t n = _points.size();
    const bool hasPrev = _closed || i > 0;
    const bool hasNext = _closed || i + 1 < n;
    const float k = p.autoHandleDistance;
    // Adding n first keeps the unsigned index from wrapping below zero: with n = 4 and i = 0, (0 +
    // 4 - 1) % 4 is 3.
    const glm::vec3 prev = hasPrev ? _points[(i + n - 1) % n].position : p.position;
    const glm::vec3 next = hasNext ? _points[(i + 1) % n].position : p.position;
    // The neighbour the handle points to, and the one behind it.
    const bool hasAhead = outgoing ? hasNext : hasPrev;
    const glm::vec3 ahead = outgoing ? next : prev;
    const glm::vec3 behind = outgoing ? prev : next;
    // With both neighbours the handle runs parallel to the line between them, so the incoming and
    // outgoing handles are opposite and the curve has no corner here. Each length follows its own
    // side: with neighbours at x = 0 and x = 4 and the point at x = 1, the outgoing handle is 3k
    // long and the incoming one 1k.
    if (hasPrev && hasNext) {
        const glm::vec3 along = ahead - behind;
        if (glm::dot(along, along) > kTinySquared) {
            return glm::normalize(along) * glm::length(ahead - p.position) * k;
        }
        // Both neighbours are at the same place, so no line joins them; aim straight at that
        // place.
        return (ahead - p.position) * k;
    }
    // At an open end, the side without a neighbour continues the line coming from the other side.
    return hasAhead ? (ahead - p.position) * k : (p.position - behind) * k;
}

void Spline::BuildSegments() const {
    const std::size_t n = _points.size();
    const std::size_t count = SegmentCount();
    _segments.resize(count);
    for (std::size_t s = 0; s < count; ++s) {
        // The modulo takes effect just on the closing segment: with four closed points, segment 3
        // runs from point 3 to point 0.
        const std::size_t i = s, j = (s + 1) % n;
        Segment& seg = _segments[s];
        seg.p0 = _points[i].position;
        seg.p1 = _points[j].position;
        switch (_type) {
        case SplineType::Bezier:
            seg.c0 = seg.p0 + SegmentHandle(i, +1);
            seg.c1 = seg.p1 + SegmentHandle(j, -1);
            break;
        case SplineType::CatmullRom: {
            // Open ends get a mirrored phantom neighbour, so the curve leaves the end point straight.
            const glm::vec3 before =
                (_closed || i > 0) ? _points[(i + n - 1) % n].position : 2.f * seg.p0 - seg.p1;
            const glm::vec3 after =
                (_closed || j + 1 < n) ? _points[(j + 1) % n].position : 2.f * seg.p1 - seg.p0;
            // A Catmull-Rom tangent is half the vector between the two neighbours, and a Bezier
            // handle is a third of the tangent, hence the sixth. For x positions 0, 1, 3, 4 the
            // middle segment gets c0 = 1 + (3 - 0) / 6 = 1.5 and c1 = 3 - (4 - 1) / 6 = 2.5.
            seg.c0 = seg.p0 + (seg.p1 - before) / 6.f;
            seg.c1 = seg.p1 - (after - seg.p0) / 6.f;
            break;
        }
        case SplineType::Linear:
            // Inner points at the thirds give constant speed along the line. BuildTable depends on
            // this when it divides the chord evenly between the samples.
            seg.c0 = seg.p0 + (seg.p1 - seg.p0) / 3.f;
            seg.c1 = seg.p0 + (seg.p1 - seg.p0) * (2.f / 3.f);
            break;
        }
        // If the ends coincide but the handles form a loop, the inner points give the direction. A
        // zero vector marks a segment with neither, for the next loop to fill.
        seg.chord = SafeNormalize(seg.p1 - seg.p0, SafeNormalize(seg.c1 - seg.c0, glm::vec3(0.f)));
    }
    // A segment between coincident points borrows the direction of its nearest real neighbour.
    for (std::size_t s = 0; s < count; ++s) {
        if (glm::dot(_segments[s].chord, _segments[s].chord) > 0.f) {
            continue;
        }
        glm::vec3 dir{0.f, 0.f, 1.f};
        // Searches outward, the earlier segment winning at equal distance, and does not wrap round
        // a closed spline. If no segment has a direction, +Z stays.
        for (std::size_t step = 1; step < count; ++step) {
            if (s >= step && glm::dot(_segments[s - step].chord, _segments[s - step].chord) > 0.f) {
                dir = _segments[s - step].chord;
                break;
            }
            if (s + step < count && glm::dot(_segments[s + step].chord, _segments[s + step].chord) > 0.f) {
                dir = _segments[s + step].chord;
                break;
            }
        }
        _segments[s].chord = dir;
    }
}

void Spline::BuildTable() const {
    const std::size_t count = _segments.size();
    const std::size_t S = static_cast<std::size_t>(_samplesPerSegment);
    _sampleDistance.clear();
    _samplePosition.clear();
    if (count == 0) {
        Report(kTooFewPoints, "needs at least two control points");
        return;
    }
    // One entry more than there are stretches, for the start: 3 segments of 16 samples give 49
    // entries. Entry j sits at percent j / (count * S) and control point i at entry i * S; the
    // lookups below rely on both.
    _sampleDistance.resize(count * S + 1);
    _samplePosition.resize(count * S + 1);
    _sampleDistance[0] = 0.f;
    _samplePosition[0] = _segments[0].p0;
    // Summed in double so long roads keep exact distances at their control points.
    double total = 0.0;
    std::size_t j = 0;
    for (const Segment& seg : _segments) {
        const double chord = glm::length(seg.p1 - seg.p0);
        for (std::size_t k = 0; k < S; ++k, ++j) {
            const float t0 = static_cast<float>(k) / static_cast<float>(S);
            const float t1 = static_cast<float>(k + 1) / static_cast<float>(S);
            double span = 0.0;
            if (_type == SplineType::Linear) {
                span = chord / static_cast<double>(S);
            } else {
                // Maps the nodes from [-1, 1] onto [t0, t1]. With S = 4 and k = 1 the stretch is
                // [0.25, 0.5], so mid is 0.375 and half is 0.125.
                const float half = 0.5f * (t1 - t0), mid = 0.5f * (t1 + t0);
                for (int g = 0; g < 5; ++g) {
                    span += kGaussW[g] * glm::length(BezierDerivative(seg.p0, seg.c0, seg.c1, seg.p1,
                                                                      mid + half * kGaussX[g]));
                }
                span *= half;
            }
            total += span;
            _sampleDistance[j + 1] = static_cast<float>(total);
            // The last sample of a segment has t1 = 1 and lands on p1, which is also the start of
            // the next segment, so shared points are stored once.
            _samplePosition[j + 1] = Bezier(seg.p0, seg.c0, seg.c1, seg.p1, t1);
        }
    }
    // The negated comparison also catches NaN. Such a total, or an infinite one, is flattened to
    // zeros, so distance lookups see a length of 0.
    if (!(_sampleDistance.back() > 0.f) || !std::isfinite(_sampleDistance.back())) {
        std::fill(_sampleDistance.begin(), _sampleDistance.end(), 0.f);
        Report(kZeroLength, "all control points coincide; the spline has no length");
    }
}

// --- Queries ------------------------------------------------------------------------------------

float Spline::NormalizePercent(float percent) const {
    if (!std::isfinite(percent)) {
        Report(kNonFiniteInput, "non-finite percent or distance; 0 used");
        return 0.f;
    }
    // Exactly 1 is not wrapped, so the end of a closed spline keeps the full length instead of
    // jumping to 0. Beyond that, 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (_closed && (percent < 0.f || percent > 1.f)) {
        percent -= std::floor(percent);
    }
    return std::clamp(percent, 0.f, 1.f);
}

float Spline::NormalizeDistance(float distance) const {
    if (!std::isfinite(distance)) {
        Report(kNonFiniteInput, "non-finite percent or distance; 0 used");
        return 0.f;
    }
    // Reads the table as it stands, so callers run EnsureBuilt first; a stale table would clamp or
    // wrap against the old length.
    const float length = _sampleDistance.empty() ? 0.f : _sampleDistance.back();
    if (_closed && length > 0.f && (distance < 0.f || distance > length)) {
        // fmod keeps the sign of the distance: on a length of 10, -3 stays -3 and the next step
        // makes it 7.
        distance = std::fmod(distance, length);
        if (distance < 0.f) {
            distance += length;
        }
    }
    return std::clamp(distance, 0.f, length);
}

float Spline::CalculateLength(float fromPercent, float toPercent) const {
    return std::abs(DistanceAtPercent(toPercent) - DistanceAtPercent(fromPercent));
}

float Spline::DistanceAtPercent(float percent) const {
    EnsureBuilt();
    percent = NormalizePercent(percent);
    if (_sampleDistance.empty()) {
        return 0.f;
    }
    const std::size_t last = _sampleDistance.size() - 1;
    const float x = percent * static_cast<float>(last);
    // Percent 1 gives x = last, which has no entry after it, so j stops one earlier and f becomes
    // 1. With 32 stretches, 0.4 gives x = 12.8, hence j = 12 and f = 0.8.
    const std::size_t j = std::min(static_cast<std::size_t>(x), last - 1);
    const float f = x - static_cast<float>(j);
    return _sampleDistance[j] + (_sampleDistance[j + 1] - _sampleDistance[j]) * f;
}

float Spline::PercentAtDistance(float distance) const {
    EnsureBuilt();
    distance = NormalizeDistance(distance);
    if (_sampleDistance.empty() || !(_sampleDistance.back() > 0.f) || distance <= 0.f) {
        return 0.f;
    }
    if (distance >= _sampleDistance.back()) {
        return 1.f;
    }
    const std::size_t last = _sampleDistance.size() - 1;
    // Finds the first entry beyond the distance; the stretch starts one entry before it. Among
    // equal entries the last one wins: for distances 0, 2, 2, 5 a distance of 2 gives j = 2 and
    // percent 2/3, past the zero-length stretch.
    const auto it = std::upper_bound(_sampleDistance.begin(), _sampleDistance.end(), distance);
    const std::size_t j = std::min(static_cast<std::size_t>(it - _sampleDistance.begin()) - 1, last - 1);
    const float span = _sampleDistance[j + 1] - _sampleDistance[j];
    const float f = span > 0.f ? (distance - _sampleDistance[j]) / span : 0.f;
    return std::clamp((static_cast<float>(j) + f) / static_cast<float>(last), 0.f, 1.f);
}

float Spline::Travel(float fromPercent, float distance) const {
    if (!std::isfinite(distance)) {
        Report(kNonFiniteInput, "non-finite percent or distance; 0 used");
        distance = 0.f;
    }
    // Skips the trip through the table, which could shift the percent by rounding or move it to
    // the end of a zero-length stretch.
    if (distance == 0.f) {
        return NormalizePercent(fromPercent);
    }
    // Stepping in distance keeps the step length true where the curve's speed varies. On a closed
    // spline of length 10, going 5 on from distance 8 gives 13, which wraps to 3.
    return PercentAtDistance(DistanceAtPercent(fromPercent) + distance);
}

float Spline::PointPercent(std::size_t index) const {
    const std::size_t count = SegmentCount();
    if (count == 0) {
        return 0.f;
    }
    // On a closed spline the last point is not at 1: of four points, index 3 gives 0.75, and 1 is
    // back at point 0.
    index = std::min(index, _points.size() - 1);
    return static_cast<float>(index) / static_cast<float>(count);
}

float Spline::PointDistance(std::size_t index) const {
    EnsureBuilt();
    if (_sampleDistance.empty()) {
        return 0.f;
    }
    index = std::min(index, _points.size() - 1);
    // Reads the control point's own entry without interpolating: index 2 at 16 samples per segment
    // is entry 32.
    return _sampleDistance[index * static_cast<std::size_t>(_samplesPerSegment)];
}

SplineSample Spline::Evaluate(float percent) const {
    EnsureBuilt();
    percent = NormalizePercent(percent);
    return SampleAt(percent, DistanceAtPercent(percent));
}

glm::vec3 Spline::EvaluatePosition(float percent) const {
    EnsureBuilt();
    percent = NormalizePercent(percent);
    if (_segments.empty()) {
        return _points.empty() ? glm::vec3(0.f) : _points[0].position;
    }
    const float x = percent * static_cast<float>(_segments.size());
    // Percent 1 would index one past the end, so it becomes t = 1 on the last segment.
    const std::size_t s = std::min(static_cast<std::size_t>(x), _segments.size() - 1);
    const Segment& seg = _segments[s];
    return Bezier(seg.p0, seg.c0, seg.c1, seg.p1, x - static_cast<float>(s));
}

SplineSample Spline::EvaluateAtDistance(float distance) const {
    EnsureBuilt();
    distance = NormalizeDistance(distance);
    // The normalised distance goes into the sample directly, so it does not pick up rounding from
    // a conversion to percent and back.
    return SampleAt(PercentAtDistance(distance), distance);
}

// Expects percent and distance already normalised and naming the same place; it copies both into
// the sample and uses just percent to find the geometry.
SplineSample Spline::SampleAt(float percent, float distance) const {
    SplineSample out;
    out.percent = percent;
    out.distance = distance;
    if (_segments.empty()) {
        if (!_points.empty()) {
            const SplinePoint& p = _points[0];
            out.position = p.position;
            out.color = p.color;
            out.size = p.size;
            // A single point has no tangent, so forward keeps the sample's default and up is made
            // perpendicular to it.
            out.up = SafeNormalize(p.normal - out.forward * glm::dot(p.normal, out.forward), out.up);
            out.right = glm::cross(out.up, out.forward);
        }
        return out;
    }
    const std::size_t n = _points.size();
    const float x = percent * static_cast<float>(_segments.size());
    const std::size_t s = std::min(static_cast<std::size_t>(x), _segments.size() - 1);
    const float t = x - static_cast<float>(s);
    const Segment& seg = _segments[s];
    const SplinePoint& a = _points[s];
    const SplinePoint& b = _points[(s + 1) % n];

    out.position = Bezier(seg.p0, seg.c0, seg.c1, seg.p1, t);
    glm::vec3 d = BezierDerivative(seg.p0, seg.c0, seg.c1, seg.p1, t);
    if (glm::dot(d, d) <= kTinySquared) {
        // A zero handle stalls the curve at its end: look a little either side instead.
        d = Bezier(seg.p0, seg.c0, seg.c1, seg.p1, std::min(t + 1e-3f, 1.f)) -
            Bezier(seg.p0, seg.c0, seg.c1, seg.p1, std::max(t - 1e-3f, 0.f));
    }
    // BuildSegments gives even coincident points a chord, so forward still has a direction when
    // the curve does not move.
    out.forward = SafeNormalize(d, seg.chord);

    const glm::vec3 normal = a.normal + (b.normal - a.normal) * t;
    // Removes the part of the blended normal that runs along the curve, leaving up perpendicular
    // to forward. With forward +Z, a normal of (0, 0.6, 0.8) leaves (0, 0.6, 0), normalised below
    // to +Y.
    glm::vec3 up = normal - out.forward * glm::dot(normal, out.forward);
    if (glm::dot(up, up) <= 1e-8f) {
        // The normal runs along the curve: fall back to world up, then to backward for a vertical run.
        const glm::vec3 worldUp{0.f, 1.f, 0.f};
        up = worldUp - out.forward * glm::dot(worldUp, out.forward);
        if (glm::dot(up, up) <= 1e-8f) {
            const glm::vec3 back{0.f, 0.f, -1.f};
            up = back - out.forward * glm::dot(back, out.forward);
        }
    }
    out.up = glm::normalize(up);
    // The operand order sets the handedness: up +Y and forward +Z give right +X.
    out.right = glm::cross(out.up, out.forward);
    out.size = a.size + (b.size - a.size) * t;
    out.color = a.color + (b.color - a.color) * t;
    return out;
}

SplineSample Spline::Project(glm::vec3 point) const {
    EnsureBuilt();
    if (!Finite(point)) {
        Report(kNonFiniteInput, "non-finite percent or distance; 0 used");
        point = glm::vec3(0.f);
    }
    if (_segments.empty()) {
        return Evaluate(0.f);
    }
    // Coarse: the nearest stretch of the sampled polyline.
    const std::size_t last = _samplePosition.size() - 1;
    float bestD2 = std::numeric_limits<float>::max();
    float bestPercent = 0.f;
    std::size_t bestStretch = 0;
    for (std::size_t j = 0; j < last; ++j) {
        const glm::vec3 a = _samplePosition[j], ab = _samplePosition[j + 1] - a;
        const float len2 = glm::dot(ab, ab);
        // A zero-length stretch uses its start point, which avoids dividing by zero.
        const float f = len2 > 0.f ? std::clamp(glm::dot(point - a, ab) / len2, 0.f, 1.f) : 0.f;
        const glm::vec3 q = a + ab * f;
        const float d2 = glm::dot(point - q, point - q);
        // The strict comparison keeps the earliest stretch when several are equally near.
        if (d2 < bestD2) {
            bestD2 = d2;
            bestStretch = j;
            bestPercent = (static_cast<float>(j) + f) / static_cast<float>(last);
        }
    }
    // Fine: golden-section search on the curve itself around that stretch.
    auto distance2 = [&](float p) {
        const glm::vec3 q = EvaluatePosition(p);
        return glm::dot(point - q, point - q);
    };
    // The curve bulges away from the polyline, so its nearest place may lie in an adjoining
    // stretch; the window takes in one on each side. Stretch 5 of 32 searches from 4/32 to 7/32.
    // The window stops at 0 and 1, on a closed spline too.
    const float lo = static_cast<float>(bestStretch == 0 ? 0 : bestStretch - 1) / static_cast<float>(last);
    const float hi = static_cast<float>(std::min(bestStretch + 2, last)) / static_cast<float>(last);
    const float refined = GoldenSectionMinimum(distance2, lo, hi);
    // Golden-section search assumes one minimum in the window. Where there are more it may settle
    // on a worse one, so the coarse result is kept if it is nearer.
    const float percent = distance2(refined) <= distance2(bestPercent) ? refined : bestPercent;
    return SampleAt(percent, DistanceAtPercent(percent));
}

} // namespace stopgo::platform
