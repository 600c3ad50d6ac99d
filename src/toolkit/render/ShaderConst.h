#pragma once

#include "platform/render/PropertyId.h"

namespace stopgo::toolkit {

// Shader property ids the game sets through renderer overrides.
struct ShaderConst {
    // "_Color": the main colour of the character model, its trail and the destroy effect.
    static constexpr platform::PropertyId Color = platform::PropertyId::Color();
};

} // namespace stopgo::toolkit
