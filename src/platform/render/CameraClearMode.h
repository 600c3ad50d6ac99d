#pragma once

namespace stopgo::platform {

// What a camera draws behind the scene.
enum class CameraClearMode {
    SolidColor,  // the background colour
    SkyGradient, // a vertical gradient from the sky's bottom colour to its top colour
    DepthOnly,   // keeps the colour of cameras drawn before (lower depth), clears depth
    Nothing,
};

} // namespace stopgo::platform
