/*
 * Computes one bounded step from a current value to a target, keeping no state between calls.
 * Three-component values move along the straight line, four-component ones channel by channel, and
 * both reject an unknown tween type before stepping.
 */
#include "toolkit/movers/TweenExt.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace stopgo::toolkit {

namespace {
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxStep) {
    const glm::vec3 toTarget = target - current;
    const float squared = glm::dot(toTarget, toTarget);
    // The zero test prevents a division by zero below. The sign test matters because squaring
    // would hide a negative step, which moves away from the target instead.
    if (squared == 0.f || (maxStep >= 0.f && squared <= maxStep * maxStep)) {
        return target;
    }
    // For an offset of (3, 4, 0) and a step of 1, squared is 25 and the result moves by (0.6, 0.8,
    // 0).
    return current + toTarget / std::sqrt(squared) * maxStep;
}

float MoveChannel(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

[[noreturn]] void Reject(TweenType type) {
    throw std::out_of_range("TweenExt::DoOperation: unknown tween type " +
                            std::to_string(static_cast<int>(type)));
}
} // namespace

glm::vec3 TweenExt::DoOperation(TweenType type, glm::vec3 current, glm::vec3 target, float maxStep) {
    if (type != TweenType::MoveTowards) {
        Reject(type);
    }
    return MoveTowards(current, target, maxStep);
}

glm::vec4 TweenExt::DoOperation(TweenType type, glm::vec4 current, glm::vec4 target, float maxStep) {
    if (type != TweenType::MoveTowards) {
        Reject(type);
    }
    // Channels arrive independently: with a step of 0.25, one that is 0.2 away lands now while one
    // that is 1 away needs four steps.
    return {MoveChannel(current.x, target.x, maxStep), MoveChannel(current.y, target.y, maxStep),
            MoveChannel(current.z, target.z, maxStep), MoveChannel(current.w, target.w, maxStep)};
}

} // namespace stopgo::toolkit
