/*
 * Builds the tests that a transition carries, as plain values. The named factories pick a mode and
 * go through Make, which copies the parameter's name and computes its hash, so the two stay in
 * step. Nothing is evaluated here, and nothing checks that the parameter exists or has a fitting
 * type.
 */
#pragma once

#include "platform/animation/AnimatorHash.h"

#include <string>
#include <string_view>

namespace stopgo::platform {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One condition of a transition. If/IfNot test a bool (If also tests a trigger); Greater/Less compare
// an int or float with the threshold; Equals/NotEqual compare an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    // AnimatorController::Validate looks the parameter up by this hash and uses the name for its
    // log text, so a condition filled in without Make must set both.
    int parameterHash = 0;
    float threshold = 0.f;

    static AnimatorCondition Make(AnimatorConditionMode mode, std::string_view parameter,
                                  float threshold = 0.f) {
        return {mode, std::string(parameter), AnimatorHash(parameter), threshold};
    }
    static AnimatorCondition IsTrue(std::string_view boolName) {
        return Make(AnimatorConditionMode::If, boolName);
    }
    static AnimatorCondition IsFalse(std::string_view boolName) {
        return Make(AnimatorConditionMode::IfNot, boolName);
    }
    static AnimatorCondition Trigger(std::string_view trigger) {
        return Make(AnimatorConditionMode::If, trigger);
    }
    static AnimatorCondition Equals(std::string_view intName, int value) {
        // The threshold is a float for every mode, so a value of 3 is stored as 3.0.
        return Make(AnimatorConditionMode::Equals, intName, static_cast<float>(value));
    }
    static AnimatorCondition NotEqual(std::string_view intName, int value) {
        return Make(AnimatorConditionMode::NotEqual, intName, static_cast<float>(value));
    }
    static AnimatorCondition Greater(std::string_view number, float value) {
        return Make(AnimatorConditionMode::Greater, number, value);
    }
    static AnimatorCondition Less(std::string_view number, float value) {
        return Make(AnimatorConditionMode::Less, number, value);
    }
};

} // namespace stopgo::platform
