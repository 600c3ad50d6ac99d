#pragma once

#include <string>

namespace stopgo::platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter of a controller with its default value. A trigger is a bool that a transition resets
// when it consumes it.
struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace stopgo::platform
