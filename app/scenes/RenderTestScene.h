#pragma once

#include <string_view>

namespace stopgo::platform {
class Scene;
}

namespace stopgo::app {

// The developer scene "render-test" (`stopgo --scene render-test`): everything the renderer draws,
// built in code. Every primitive, shared and swapped materials with per-renderer colour and float
// overrides, transparent and unlit surfaces, blob shadows, a vertex-coloured spline road with a
// scrolling texture and a dashed centre line, a particle burst, a trail, lines, 3D text, fog into
// the sky, and a few hundred trees, coins and clouds to load the batching like a level does.
// Deterministic under --fixed-step: layout from fixed numbers, motion from scene time, particles
// from the seeded Random.
class RenderTestScene {
public:
    static constexpr std::string_view kName = "render-test";

    // Registers the scene (so it can be loaded again by name) and builds it into the active scene.
    static void Install();

    static void Build(platform::Scene& scene);
};

} // namespace stopgo::app
