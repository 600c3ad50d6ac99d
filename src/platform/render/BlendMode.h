#pragma once

namespace stopgo::platform {

// How a material's pixels combine with what is behind them.
enum class BlendMode {
    Opaque,      // writes depth, no blending
    Transparent, // alpha blending, drawn after opaque objects, back to front
    Additive,    // adds colour (glows, sparks), no depth write
};

} // namespace stopgo::platform
