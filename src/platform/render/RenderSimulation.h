#pragma once

namespace stopgo::platform {

// The per-frame work of the drawable components that move on their own: particles and trails.
// The engine calls Tick once a frame after the late phase, before drawing.
class RenderSimulation {
public:
    // Advances every enabled particle system and trail by the frame's scaled step (or unscaled
    // step, per component), read from Time.
    static void Tick();
};

} // namespace stopgo::platform
