#pragma once

#include "platform/animation/AnimatorHash.h"

#include <string_view>

namespace stopgo::platform {

// What a layer is playing. normalizedTime counts loops in its integer part (1.5: half-way through the
// second pass; a non-looping state keeps counting past 1 while it holds its last pose). length is
// one pass in seconds at speed 1; speed is the state's speed times its multiplier parameter.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view name) const { return shortNameHash == AnimatorHash(name); }
    bool IsTag(std::string_view tag) const { return tagHash == AnimatorHash(tag); }
};

} // namespace stopgo::platform
