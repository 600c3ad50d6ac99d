#pragma once

#include "toolkit/movers/TweenType.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace stopgo::toolkit {

class TweenExt {
public:
    // current stepped toward target by at most maxStep (the target itself when it is nearer than
    // that). An unknown kind throws std::out_of_range (the movers' tick catches and logs it).
    static glm::vec3 DoOperation(TweenType type, glm::vec3 current, glm::vec3 target, float maxStep);
    // The same channel by channel for four-component values: each moves by at most maxStep.
    static glm::vec4 DoOperation(TweenType type, glm::vec4 current, glm::vec4 target, float maxStep);
};

} // namespace stopgo::toolkit
