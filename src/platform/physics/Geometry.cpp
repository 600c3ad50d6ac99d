/*
 * Tests pairs of shapes for overlap, casts rays at them and finds whether two moving shapes met on
 * the way. Spheres and capsules are both treated as a segment with a radius, so three pair tests
 * are enough: rounded with rounded, rounded with box, box with box. Intersect rejects by bounds,
 * picks the test and keeps the normal pointing from b toward a; MeetWhileMoving repeats it on
 * poses blended between two steps. Nothing is stored between calls. Box axes must be orthonormal
 * and ray directions of unit length.
 */
#include "platform/physics/Geometry.h"

#include "platform/core/GoldenSection.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace stopgo::platform::physics {

namespace {
// Compared with lengths and with squared lengths alike; as a squared length it makes a segment up
// to 0.001 long count as a point.
constexpr float kEpsilon = 1e-6f;

// Any unit vector that is not degenerate, for contacts whose centres coincide.
glm::vec3 FallbackNormal(const Shape& a, const Shape& b) {
    // Crossing capsules share a closest point but may have different middles, so the line between
    // the middles can still give a direction.
    const glm::vec3 d = (a.p0 + a.p1) * 0.5f - (b.p0 + b.p1) * 0.5f;
    const float len = glm::length(d);
    return len > kEpsilon ? d / len : glm::vec3(0.f, 1.f, 0.f);
}

bool RoundedVsRounded(const Shape& a, const Shape& b, Contact* contact) {
    glm::vec3 ca;
    glm::vec3 cb;
    const float d2 = ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, ca, cb);
    const float r = a.radius + b.radius;
    // Squares are compared so that the root is taken for hits alone; touching counts as a hit.
    // Radii of 0.5 each with 0.75 between the closest points give a depth of 0.25.
    if (d2 > r * r) {
        return false;
    }
    if (contact) {
        const float d = std::sqrt(d2);
        contact->normal = d > kEpsilon ? (ca - cb) / d : FallbackNormal(a, b);
        contact->depth = r - d;
    }
    return true;
}

// The rounded shape a against the box, worked out in the box's frame.
bool RoundedVsBox(const Shape& a, const Shape& box, Contact* contact) {
    // The axes are orthonormal, so the transpose is the inverse. In this frame the box is centred
    // on the origin and its closest point is a plain clamp.
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 l0 = toLocal * (a.p0 - box.p0);
    const glm::vec3 l1 = toLocal * (a.p1 - box.p0);
    const glm::vec3 h = box.half;
    auto distSq = [&](float t) {
        const glm::vec3 p = l0 + (l1 - l0) * t;
        const glm::vec3 q = glm::clamp(p, -h, h);
        return glm::dot(p - q, p - q);
    };

    // The squared distance from a point moving along the segment to a convex box is convex in t,
    // so a golden-section search finds the closest point.
    float t = 0.f;
    float best = distSq(0.f);
    // The far end is tried on its own, since the search may close in on an end without landing on
    // it. A distance of 0 is already inside the box and cannot be beaten, so the search is
    // skipped.
    if (a.type == ShapeType::Capsule && best > 0.f) {
        if (const float atEnd = distSq(1.f); atEnd < best) {
            best = atEnd;
            t = 1.f;
        }
        if (best > 0.f) {
            const float mid = GoldenSectionMinimum(distSq, 0.f, 1.f);
            if (const float fm = distSq(mid); fm < best) {
                best = fm;
                t = mid;
            }
        }
    }
    if (best > a.radius * a.radius) {
        return false;
    }
    if (!contact) {
        return true;
    }
    // Outside the box the normal runs from the closest box point to the segment. Below this
    // distance, p - q is too short to give a direction.
    if (best > kEpsilon * kEpsilon) {
        const glm::vec3 p = l0 + (l1 - l0) * t;
        const glm::vec3 q = glm::clamp(p, -h, h);
        const float d = std::sqrt(best);
        contact->normal = box.axes * ((p - q) / d);
        contact->depth = a.radius - d;
        return true;
    }
    // The segment reaches into the box: push out along the box axis of least overlap.
    float bestDepth = std::numeric_limits<float>::max();
    glm::vec3 localNormal(0.f, 1.f, 0.f);
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(l0[i], l1[i]) - a.radius;
        const float hi = std::max(l0[i], l1[i]) + a.radius;
        // How far a must move to clear the + face, then the - face. With a half size of 1 and a
        // sphere of radius 0.5 at 0.75, lo is 0.25 and hi is 1.25, so + needs 0.75, - needs 2.25,
        // and + wins.
        const float towardPlus = h[i] - lo;
        const float towardMinus = hi + h[i];
        const bool plus = towardPlus <= towardMinus;
        const float depth = plus ? towardPlus : towardMinus;
        if (depth < bestDepth) {
            bestDepth = depth;
            localNormal = glm::vec3(0.f);
            localNormal[i] = plus ? 1.f : -1.f;
        }
    }
    contact->normal = box.axes * localNormal;
    contact->depth = bestDepth;
    return true;
}

// Half the length of the box's shadow on the axis, which must be a unit vector for overlaps along
// different axes to compare.
float ProjectedRadius(const Shape& box, glm::vec3 axis) {
    return box.half.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.half.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.half.z * std::abs(glm::dot(box.axes[2], axis));
}

// Separating-axis test over the 15 axes of two boxes.
bool BoxVsBox(const Shape& a, const Shape& b, Contact* contact) {
    const glm::vec3 d = a.p0 - b.p0;
    float bestScore = std::numeric_limits<float>::max();
    float bestDepth = 0.f;
    glm::vec3 bestNormal(0.f, 1.f, 0.f);
    // Returns false when the axis separates the boxes, which ends the whole test. Otherwise the
    // lowest score wins, but the true overlap is stored as depth. A face overlap of 0.1 beats an
    // edge overlap of 0.097, whose score is about 0.102.
    auto test = [&](glm::vec3 axis, bool edge) {
        const float dist = glm::dot(d, axis);
        const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::abs(dist);
        if (overlap < 0.f) {
            return false;
        }
        // Prefer face normals over edge ones of nearly the same depth: resting boxes stay steady.
        const float score = edge ? overlap * 1.05f + 1e-4f : overlap;
        if (score < bestScore) {
            bestScore = score;
            bestDepth = overlap;
            bestNormal = dist < 0.f ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(a.axes[i], false) || !test(b.axes[i], false)) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            const float len2 = glm::dot(axis, axis);
            if (len2 < 1e-8f) {
                continue; // parallel edges: the face axes already cover them
            }
            if (!test(axis / std::sqrt(len2), true)) {
                return false;
            }
        }
    }
    if (contact) {
        contact->normal = bestNormal;
        contact->depth = bestDepth;
    }
    return true;
}

// Solves t*t + 2*b*t + c = 0, with no leading factor because dir is a unit vector; the smaller
// root is the entry. From the origin along +x, a sphere of radius 1 at x = 5 gives b = -5, c = 24
// and disc = 1, so the hit is at 4.
std::optional<RayHit> RayVsSphere(glm::vec3 center, float radius, glm::vec3 o, glm::vec3 dir,
                                  float maxDistance) {
    const glm::vec3 m = o - center;
    const float c = glm::dot(m, m) - radius * radius;
    if (c <= 0.f) {
        return std::nullopt; // starts inside
    }
    const float b = glm::dot(m, dir);
    if (b > 0.f) {
        return std::nullopt;
    }
    const float disc = b * b - c;
    if (disc < 0.f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) {
        return std::nullopt;
    }
    return RayHit{t, glm::normalize(o + dir * t - center)};
}

// A capsule is two end spheres and a round side, and the nearest hit among them is the entry. The
// flat ends of the side's cylinder lie inside the spheres and need no test.
std::optional<RayHit> RayVsCapsule(const Shape& s, glm::vec3 o, glm::vec3 dir, float maxDistance) {
    glm::vec3 onRay;
    glm::vec3 onAxis;
    if (ClosestPointsOfSegments(o, o, s.p0, s.p1, onRay, onAxis) <= s.radius * s.radius) {
        return std::nullopt; // starts inside
    }
    std::optional<RayHit> best;
    auto keep = [&](std::optional<RayHit> hit) {
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
        }
    };
    keep(RayVsSphere(s.p0, s.radius, o, dir, maxDistance));
    keep(RayVsSphere(s.p1, s.radius, o, dir, maxDistance));
    const glm::vec3 axisVec = s.p1 - s.p0;
    const float len = glm::length(axisVec);
    if (len > kEpsilon) {
        const glm::vec3 u = axisVec / len;
        const glm::vec3 m = o - s.p0;
        // With the parts along the axis removed, the side becomes a circle test. dPerp need not be
        // a unit vector, so this quadratic keeps its factor a, which is near 0 for a ray parallel
        // to the axis.
        const glm::vec3 dPerp = dir - u * glm::dot(dir, u);
        const glm::vec3 mPerp = m - u * glm::dot(m, u);
        const float a = glm::dot(dPerp, dPerp);
        const float b = glm::dot(mPerp, dPerp);
        const float c = glm::dot(mPerp, mPerp) - s.radius * s.radius;
        const float disc = b * b - a * c;
        if (a > kEpsilon && disc >= 0.f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float along = glm::dot(m + dir * t, u);
            if (t >= 0.f && t <= maxDistance && along >= 0.f && along <= len) {
                keep(RayHit{t, glm::normalize(mPerp + dPerp * t)});
            }
        }
    }
    return best;
}

// Clips the ray against three pairs of faces in the box's frame: it is inside from the latest
// entry, tMin, to the earliest exit, tMax. From x = -3 along +x with a half size of 1, that is 2
// to 4, with the normal along -x.
std::optional<RayHit> RayVsBox(const Shape& s, glm::vec3 o, glm::vec3 dir, float maxDistance) {
    const glm::mat3 toLocal = glm::transpose(s.axes);
    const glm::vec3 lo = toLocal * (o - s.p0);
    const glm::vec3 ld = toLocal * dir;
    float tMin = -std::numeric_limits<float>::max();
    float tMax = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 1.f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces misses if it starts outside them; otherwise this axis sets
        // no limit, and dividing by ld is avoided.
        if (std::abs(ld[i]) < kEpsilon) {
            if (lo[i] < -s.half[i] || lo[i] > s.half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-s.half[i] - lo[i]) / ld[i];
        float t2 = (s.half[i] - lo[i]) / ld[i];
        float faceSign = -1.f; // travelling toward +, the ray enters through the - face
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1.f;
        }
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = faceSign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) {
            return std::nullopt;
        }
    }
    if (axis < 0 || tMin < 0.f || tMin > maxDistance) {
        return std::nullopt; // behind, inside, or too far
    }
    glm::vec3 n(0.f);
    n[axis] = sign;
    return RayHit{tMin, s.axes * n};
}
} // namespace

// Returns the squared distance. s and t run from 0 to 1 along the first and second segment, and
// either segment may have no length.
float ClosestPointsOfSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                              glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.f;
    float t = 0.f;
    if (a <= kEpsilon && e <= kEpsilon) {
        // two points
    } else if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // When t leaves its segment it is held to the end, and s is worked out again for that
            // end point. For (0,0)-(2,0) and (3,1)-(3,5), s is 1 and t is -0.25; t becomes 0, s
            // stays 1, and the squared distance is 2.
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return glm::dot(c1 - c2, c1 - c2);
}

// A null contact asks for the yes or no alone; on a miss a given contact is left as it was.
bool Intersect(const Shape& a, const Shape& b, Contact* contact) {
    if (!a.bounds.Overlaps(b.bounds)) {
        return false;
    }
    if (a.IsRounded() && b.IsRounded()) {
        return RoundedVsRounded(a, b, contact);
    }
    if (a.IsRounded()) {
        return RoundedVsBox(a, b, contact);
    }
    if (b.IsRounded()) {
        // The rounded shape must go first, so the normal comes back pointing from a to b and has
        // to be turned round.
        const bool hit = RoundedVsBox(b, a, contact);
        if (hit && contact) {
            contact->normal = -contact->normal;
        }
        return hit;
    }
    return BoxVsBox(a, b, contact);
}

// Gives the entry distance and the outward normal there. An origin inside the shape is no hit.
std::optional<RayHit> RayCast(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    switch (shape.type) {
    case ShapeType::Sphere:
        return RayVsSphere(shape.p0, shape.radius, origin, direction, maxDistance);
    case ShapeType::Capsule:
        return RayVsCapsule(shape, origin, direction, maxDistance);
    case ShapeType::Box:
        return RayVsBox(shape, origin, direction, maxDistance);
    }
    return std::nullopt;
}

namespace {
// Below this a shape counts as this thick, so a flat part does not ask for endless tests.
constexpr float kMinThickness = 0.05f;
// A longer way than this many tests is walked in this many (a stall is clamped long before).
constexpr int kMaxMoveTests = 64;

float Thickness(const Shape& s) {
    const float t = s.IsRounded() ? 2.f * s.radius : 2.f * std::min({s.half.x, s.half.y, s.half.z});
    return std::max(t, kMinThickness);
}

// How far a box's corners move by its turn alone, at most.
float TurnTravel(const Shape& from, const Shape& to) {
    float turn = 0.f;
    for (int i = 0; i < 3; ++i) {
        turn = std::max(turn, glm::length(to.axes[i] - from.axes[i]));
    }
    return turn * glm::length(glm::max(from.half, to.half));
}

// How far any point of the shape moves from one pose to the other, at most.
float Travel(const Shape& from, const Shape& to) {
    if (from.IsRounded()) {
        return std::max(glm::length(to.p0 - from.p0), glm::length(to.p1 - from.p1));
    }
    return glm::length(to.p0 - from.p0) + TurnTravel(from, to);
}

Shape Between(const Shape& from, const Shape& to, float t) {
    // Spheres come back as capsules too, which the rounded tests treat alike.
    if (from.IsRounded()) {
        return Shape::Capsule(glm::mix(from.p0, to.p0, t), glm::mix(from.p1, to.p1, t),
                              glm::mix(from.radius, to.radius, t));
    }
    if (from.axes == to.axes) {
        return Shape::Box(glm::mix(from.p0, to.p0, t), from.axes, glm::mix(from.half, to.half, t));
    }
    const glm::quat q = glm::slerp(glm::quat_cast(from.axes), glm::quat_cast(to.axes), t);
    return Shape::Box(glm::mix(from.p0, to.p0, t), glm::mat3_cast(q), glm::mix(from.half, to.half, t));
}
} // namespace

Aabb SweptBounds(const Shape& from, const Shape& to) {
    Aabb bounds{glm::min(from.bounds.min, to.bounds.min), glm::max(from.bounds.max, to.bounds.max)};
    // Rounded shapes move their segment ends along straight lines, inside both poses' bounds; a box
    // that turns bulges out between them, by at most its corners' travel.
    if (!from.IsRounded() && !to.IsRounded() && from.axes != to.axes) {
        bounds = bounds.Expanded(TurnTravel(from, to));
    }
    return bounds;
}

bool MeetWhileMoving(const Shape& aFrom, const Shape& aTo, const Shape& bFrom, const Shape& bTo) {
    // The end pose goes first: it settles a lasting overlap in one test, and it is the only pose
    // tested when a shape's kind changed.
    if (Intersect(aTo, bTo)) {
        return true;
    }
    if (aFrom.IsRounded() != aTo.IsRounded() || bFrom.IsRounded() != bTo.IsRounded()) {
        return false; // a changed collider kind has no way between
    }
    const float travel = Travel(aFrom, aTo) + Travel(bFrom, bTo);
    // The number of tests follows from half the thinner shape's thickness. Two spheres of radius
    // 0.25 are 0.5 thick, so the spacing is 0.25 and a joint travel of 2 is cut into 8; i then
    // runs from 1 to 7, as the end pose was tested above.
    const float spacing = 0.5f * std::min(Thickness(aTo), Thickness(bTo));
    const int tests = std::clamp(static_cast<int>(std::ceil(travel / spacing)), 1, kMaxMoveTests);
    // The way covers the whole step but its start, which the step before tested.
    for (int i = 1; i < tests; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(tests);
        const Shape a = Between(aFrom, aTo, t);
        const Shape b = Between(bFrom, bTo, t);
        if (a.bounds.Overlaps(b.bounds) && Intersect(a, b)) {
            return true;
        }
    }
    return false;
}

} // namespace stopgo::platform::physics
