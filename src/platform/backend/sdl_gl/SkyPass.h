#pragma once

#include "platform/backend/sdl_gl/GlProgram.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// The background: a vertical gradient from the horizon colour (bottom) to the zenith colour (top),
// one full-screen triangle on the far plane. Drawn after the opaque scene (depth test less-or-equal,
// no depth write), so it shades only the pixels nothing covers.
class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Init();
    void Draw(glm::vec3 zenith, glm::vec3 horizon) const;

private:
    GlProgram _program;
    unsigned int _vao = 0;
    int _zenithLocation = -1;
    int _horizonLocation = -1;
};

} // namespace stopgo::platform
