#pragma once

namespace stopgo::platform {

// Draws the built-in sprites (anti-aliased shapes, white unless the shape has its own colours) into
// the sprite atlas.
class ProceduralSprites {
public:
    static void AddBuiltIns();
};

} // namespace stopgo::platform
