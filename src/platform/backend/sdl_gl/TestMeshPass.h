#pragma once

#include "platform/backend/sdl_gl/GlMesh.h"
#include "platform/backend/sdl_gl/GlProgram.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// A stand-in picture until the scene renderer draws the scene: one cube turning with the game's
// unscaled time, lit by a directional light, seen from a fixed camera. Proves the window, depth,
// winding and lighting path end to end.
class TestMeshPass {
public:
    bool Init();
    // aspect is width / height of the viewport; seconds turns the cube.
    void Draw(float aspect, double seconds) const;

private:
    GlProgram _program;
    GlMesh _cube;
    int _modelLocation = -1;
    int _viewProjectionLocation = -1;
    int _colorLocation = -1;
    int _lightDirectionLocation = -1;
};

} // namespace stopgo::platform
