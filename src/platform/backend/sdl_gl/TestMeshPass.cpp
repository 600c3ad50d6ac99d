/*
 * Draws one lit, turning cube from a fixed camera, without any scene data. Init builds the
 * program, looks up its uniforms and uploads the cube mesh; Draw derives all matrices from the
 * aspect ratio and the time, so it keeps no state between frames. The viewport and the clearing of
 * colour and depth are left to the caller, and the depth, culling and winding settings stay as
 * Draw set them.
 */
#include "platform/backend/sdl_gl/TestMeshPass.h"

#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/Transform.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace stopgo::platform {

namespace {

// Turning normals by mat3(uModel) is right only because Draw passes a pure rotation; a non-uniform
// scale would need the inverse transpose.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// uLightDirection is the way the light travels, hence the minus sign in the dot product. The
// ambient part blends from the warm ground tint at n.y = -1 to the blue sky tint at n.y = 1.
constexpr const char* kFragment = R"(#version 330 core
precision highp float;
uniform vec3 uColor;
uniform vec3 uLightDirection;
in vec3 vNormal;
layout(location = 0) out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    vec3 ambient = mix(vec3(0.22, 0.20, 0.25), vec3(0.40, 0.48, 0.60), sky);
    outColor = vec4(uColor * (ambient + 0.85 * diffuse), 1.0);
}
)";

} // namespace

bool TestMeshPass::Init() {
    if (!_program.Build("test-mesh", kVertex, kFragment)) {
        return false;
    }
    _modelLocation = _program.Uniform("uModel");
    _viewProjectionLocation = _program.Uniform("uViewProjection");
    _colorLocation = _program.Uniform("uColor");
    _lightDirectionLocation = _program.Uniform("uLightDirection");
    _cube.Upload(*PrimitiveMeshes::Get(PrimitiveType::Cube));
    return true;
}

void TestMeshPass::Draw(float aspect, double seconds) const {
    if (!_program.IsValid()) {
        return;
    }
    // Left-handed world and view (looking down +Z); the projection is where it becomes GL's clip space.
    const glm::mat4 view =
        glm::lookAtLH(glm::vec3(0.f, 1.6f, -3.2f), glm::vec3(0.f), glm::vec3(0.f, 1.f, 0.f));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(50.f), aspect, 0.1f, 100.f);
    // 45 degrees a second, a full turn in 8 seconds. The wrap is done in double before narrowing,
    // so a long session does not make the motion coarse: 10 seconds gives 450, wrapped to 90, so
    // yaw is 120.
    const float yaw = 30.f + static_cast<float>(std::fmod(seconds * 45.0, 360.0));
    const glm::mat4 model = glm::mat4_cast(Transform::QuatFromEuler(glm::vec3(15.f, yaw, 0.f)));
    const glm::vec3 light = glm::normalize(glm::vec3(-0.35f, -0.8f, 0.5f));

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _program.Use();
    glUniformMatrix4fv(_modelLocation, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(_viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(projection * view));
    glUniform3f(_colorLocation, 0.95f, 0.55f, 0.20f);
    glUniform3f(_lightDirectionLocation, light.x, light.y, light.z);
    _cube.Draw();
}

} // namespace stopgo::platform
