#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// An axis-aligned box as centre and half sizes. A default box is a point at the origin, so
// encapsulating points into it includes the origin; start from FromPoint to avoid that.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    static Bounds FromPoint(glm::vec3 p) { return {p, glm::vec3(0.f)}; }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.f; }

    void Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(Min(), b.Min()), glm::max(Max(), b.Max()));
    }
    bool Contains(glm::vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }

    // The axis-aligned box around this box carried through an affine matrix.
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c(m * glm::vec4(center, 1.f));
        const glm::mat3 a(m);
        const glm::vec3 e =
            glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
        return {c, e};
    }
};

} // namespace stopgo::platform
