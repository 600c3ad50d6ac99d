/*
 * Turns a punch or a shake into a list of offsets and plays that list back as smooth motion. The
 * builders clear the caller's vector and fill it with a zero, the swings and a closing zero, so
 * the motion starts and ends on its start value. Evaluate keeps no state: it only maps progress
 * onto that list. Random numbers are drawn while a shake is built, not while it plays.
 */
#include "platform/tween/Vibration.h"

#include "platform/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stopgo::platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// At least 2, so a very short motion still swings: 10 x 0.05 s floors to 0 and gives 2.
int SwingCount(float duration, int vibrato) {
    // A small epsilon so that 10 x 0.5 s is 5 swings, not 4 after rounding.
    return std::max(2, static_cast<int>(std::floor(static_cast<float>(vibrato) * duration + 1e-4f)));
}

// The fade is linear and leaves the last swing above zero: 5 swings get 1, 0.8, 0.6, 0.4, 0.2.
float Amplitude(int swing, int count, bool fadeOut) {
    return fadeOut ? static_cast<float>(count - swing) / static_cast<float>(count) : 1.f;
}

// Directions live in the span of the axes that have a strength, so a flat (x, y) shake stays flat.
glm::vec3 Project(glm::vec3 v, glm::vec3 mask) {
    const glm::vec3 p = v * mask;
    const float len = glm::length(p);
    return len > 1e-6f ? p / len : glm::vec3(0.f);
}

glm::vec3 RandomUnit(glm::vec3 mask) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const float z = Random::Cosmetic().Range(-1.f, 1.f);
        const float a = Random::Cosmetic().Range(0.f, 2.f * kPi);
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        const glm::vec3 d = Project(glm::vec3(r * std::cos(a), r * std::sin(a), z), mask);
        // A direction almost square to the span projects to zero, so another is drawn; after 8
        // misses the span's diagonal is used.
        if (d != glm::vec3(0.f)) {
            return d;
        }
    }
    return Project(glm::vec3(1.f), mask);
}

// -previous turned by a random angle of up to maxDegrees, about an axis that keeps it in the span.
glm::vec3 NextDirection(glm::vec3 previous, glm::vec3 mask, int activeAxes, float maxDegrees) {
    const glm::vec3 back = -previous;
    if (activeAxes < 2 || maxDegrees <= 0.f) {
        return back;
    }
    glm::vec3 axis;
    if (activeAxes == 2) {
        axis = glm::vec3(1.f) - mask; // the normal of the plane
    } else {
        axis = glm::cross(back, RandomUnit(mask));
        // The random vector was nearly parallel to back, and a near-zero cross product cannot be
        // normalized. X replaces it, or Y when back itself lies close to X.
        if (glm::length(axis) < 1e-4f) {
            axis = glm::cross(back, std::abs(back.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
        }
        axis = glm::normalize(axis);
    }
    const float angle = glm::radians(Random::Cosmetic().Range(-maxDegrees, maxDegrees));
    return Project(glm::angleAxis(angle, axis) * back, mask);
}
} // namespace

void Vibration::BuildPunch(glm::vec3 punch, float duration, int vibrato, float elasticity,
                           std::vector<glm::vec3>& out) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    const int count = SwingCount(duration, vibrato);
    out.clear();
    out.push_back(glm::vec3(0.f));
    for (int i = 0; i < count; ++i) {
        const float a = Amplitude(i, count, true);
        // With elasticity 0.5, a punch of 10 on one axis and 5 swings: 10, -4, 6, -2, 2.
        out.push_back(i % 2 == 0 ? punch * a : -punch * (a * elasticity));
    }
    out.push_back(glm::vec3(0.f));
}

void Vibration::BuildShake(glm::vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                           std::vector<glm::vec3>& out) {
    randomness = std::clamp(randomness, 0.f, 180.f);
    const glm::vec3 mask(strength.x != 0.f ? 1.f : 0.f, strength.y != 0.f ? 1.f : 0.f,
                         strength.z != 0.f ? 1.f : 0.f);
    const int activeAxes = static_cast<int>(mask.x + mask.y + mask.z);
    const int count = SwingCount(duration, vibrato);
    out.clear();
    out.push_back(glm::vec3(0.f));
    if (activeAxes > 0) {
        glm::vec3 dir = RandomUnit(mask);
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                dir = NextDirection(dir, mask, activeAxes, randomness);
            }
            out.push_back(strength * dir * Amplitude(i, count, fadeOut));
        }
    }
    out.push_back(glm::vec3(0.f));
}

glm::vec3 Vibration::Evaluate(const std::vector<glm::vec3>& waypoints, float p) {
    if (waypoints.size() < 2) {
        return glm::vec3(0.f);
    }
    const int segments = static_cast<int>(waypoints.size()) - 1;
    const float x = std::clamp(p, 0.f, 1.f) * static_cast<float>(segments);
    // At p = 1, x equals segments; the cap keeps ui + 1 in range and makes f 1, which lands on the
    // last waypoint.
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    const float s = (1.f - std::cos(kPi * f)) * 0.5f;
    const auto ui = static_cast<std::size_t>(i);
    return waypoints[ui] + (waypoints[ui + 1] - waypoints[ui]) * s;
}

} // namespace stopgo::platform
