#pragma once

#include "platform/backend/sdl_gl/DynamicDrawList.h"
#include "platform/backend/sdl_gl/GlMesh.h"
#include "platform/backend/sdl_gl/GlMeshCache.h"
#include "platform/backend/sdl_gl/GlProgram.h"
#include "platform/backend/sdl_gl/GlTexture.h"
#include "platform/backend/sdl_gl/MeshDrawList.h"
#include "platform/backend/sdl_gl/RenderStats.h"
#include "platform/backend/sdl_gl/SkyPass.h"
#include "platform/backend/sdl_gl/TextureLibrary.h"
#include "platform/backend/sdl_gl/TransparentQueue.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace stopgo::platform {

class Camera;
class Material;
class MeshRenderer;
struct SceneView;
struct UiDrawCommand;

// Draws the scene as the render components describe it, camera by camera in depth order: the
// camera's clear (colour, sky gradient, depth only, nothing), opaque meshes batched by mesh and
// material, blob shadows, then blended meshes, particles, trails, lines and texts back to front.
// Needs a current GL context for its whole life.
class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Builds the shaders and buffers; false (logged) when a shader does not build: nothing is drawn.
    bool Init();
    // Draws every enabled camera into the game's rect of the window (pixels, origin bottom-left),
    // on a frame whose depth the caller has just cleared.
    void Draw(glm::ivec4 gameRect, RenderStats& stats);
    // Draws the mesh renderers under a UI model slot in the UI's pixel space (x right, y up, z into
    // the screen), with a depth of their own and a fixed studio light, clipped to the command's clip.
    void DrawUiModel(const UiDrawCommand& command, glm::ivec4 gameRect, RenderStats& stats);

private:
    struct CommonUniforms {
        int viewProjection = -1;
        int cameraPosition = -1;
        int fog = -1;
        int fogColor = -1;
        int fogToSky = -1;
        int skyTop = -1;
        int skyBottom = -1;
        int viewport = -1;
    };
    struct MeshUniforms {
        int uvTransform = -1;
        int textured = -1;
        int unlit = -1;
        int blend = -1;
        int lightDirection = -1;
        int lightColor = -1;
        int ambientSky = -1;
        int ambientGround = -1;
        int texture = -1;
    };
    struct DynamicUniforms {
        int shading = -1;
        int textured = -1;
        int additive = -1;
        int texture = -1;
    };

    static CommonUniforms CommonOf(const GlProgram& program);
    // depthCleared: the depth buffer is still as the frame's clear left it.
    void DrawCamera(const Camera& camera, glm::ivec4 gameRect, bool depthCleared, RenderStats& stats);
    void SetCommonUniforms(const GlProgram& program, const CommonUniforms& at, const SceneView& view,
                           const Camera& camera, glm::vec4 viewport) const;
    void DrawOpaque(RenderStats& stats);
    void DrawShadows(RenderStats& stats);
    void DrawTransparent(RenderStats& stats);
    void DrawMeshRun(const std::shared_ptr<const Mesh>& mesh, const Material* material, std::uint32_t first,
                     std::uint32_t count, RenderStats& stats);
    // Binds the material's texture and sets its UV transform; false when it has none.
    bool BindMaterialTexture(const Material* material);
    const GlTexture* FontPage(int page);
    void UploadInstances();

    SkyPass _sky;
    GlProgram _meshProgram;
    GlProgram _shadowProgram;
    GlProgram _dynamicProgram;
    CommonUniforms _meshCommon;
    CommonUniforms _shadowCommon;
    CommonUniforms _dynamicCommon;
    MeshUniforms _meshUniforms;
    DynamicUniforms _dynamicUniforms;
    bool _ready = false;

    unsigned int _instanceBuffer = 0;
    unsigned int _dynamicVao = 0;
    unsigned int _dynamicBuffer = 0;
    GlMesh _shadowQuad;
    std::uint32_t _shadowFirst = 0; // where the shadow instances start in the instance buffer

    MeshDrawList _meshes;
    DynamicDrawList _dynamic;
    std::vector<TransparentCommand> _commands;
    std::vector<MeshInstance> _upload;
    std::vector<const Camera*> _cameras;
    std::vector<MeshRenderer*> _uiFound;
    std::vector<MeshRenderer*> _uiRenderers;
    GlMeshCache _meshCache;
    TextureLibrary _textures;
    std::vector<std::unique_ptr<GlTexture>> _fontPages;
    std::uint64_t _fontVersion = 0;
    std::uint64_t _frames = 0;
};

} // namespace stopgo::platform
