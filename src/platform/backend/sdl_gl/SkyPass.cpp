/*
 * Fills the pixels the opaque scene left uncovered with a smooth two-colour gradient. Init must
 * succeed with a GL context current before Draw does anything; until then Draw returns at once.
 * Draw sets the depth, blend and cull state it needs, then puts back depth writes and the GL_LESS
 * test, but leaves blending and culling off.
 */
#include "platform/backend/sdl_gl/SkyPass.h"

#include <epoxy/gl.h>

namespace stopgo::platform {

namespace {

// The triangle covers the screen from its vertex ids alone, so it needs no vertex buffer.
constexpr const char* kVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y;
    // On the far plane: drawn after the opaque scene with a depth test, it fills only what is left.
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// vHeight runs from 0 at the bottom of the viewport to 1 at its top, and the curve flattens the
// blend at both ends: a quarter of the way up gives 0.0625 * 2.5, about 0.16 of the zenith colour.
constexpr const char* kFragment = R"(#version 330 core
precision highp float;
uniform vec3 uZenith;
uniform vec3 uHorizon;
in float vHeight;
layout(location = 0) out vec4 outColor;
void main() {
    float t = clamp(vHeight, 0.0, 1.0);
    outColor = vec4(mix(uHorizon, uZenith, t * t * (3.0 - 2.0 * t)), 1.0);
}
)";

} // namespace

SkyPass::~SkyPass() {
    if (_vao != 0) {
        glDeleteVertexArrays(1, &_vao);
    }
}

bool SkyPass::Init() {
    if (!_program.Build("sky", kVertex, kFragment)) {
        return false;
    }
    _zenithLocation = _program.Uniform("uZenith");
    _horizonLocation = _program.Uniform("uHorizon");
    // A core profile draws nothing without a bound vertex array, even an empty one.
    glGenVertexArrays(1, &_vao);
    return true;
}

void SkyPass::Draw(glm::vec3 zenith, glm::vec3 horizon) const {
    if (!_program.IsValid()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1.0, GL's default clear depth, so GL_LESS would reject it on the
    // empty pixels too.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _program.Use();
    glUniform3f(_zenithLocation, zenith.x, zenith.y, zenith.z);
    glUniform3f(_horizonLocation, horizon.x, horizon.y, horizon.z);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace stopgo::platform
