/*
 * Renders the scene through OpenGL, one camera after another, and on request a UI model over it.
 * For a camera it builds the mesh and dynamic lists, merges their transparent parts into one
 * command queue, uploads the data, then draws opaque meshes, sky, blob shadows and transparent
 * commands in that order. The lists, the upload vector and the GL buffers are shared by all
 * cameras and by the UI model path, so their contents last only until the next build. Init has to
 * succeed first; until then Draw shows just a fallback sky and DrawUiModel does nothing.
 */
#include "platform/backend/sdl_gl/ScenePass.h"

#include "platform/backend/sdl_gl/GlVertexLayout.h"
#include "platform/backend/sdl_gl/SceneShaders.h"
#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Fonts.h"
#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiModelSlot.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stopgo::platform {

namespace {

// The sky shown when no camera is enabled.
constexpr glm::vec3 kDefaultZenith{0.29f, 0.56f, 0.90f};
constexpr glm::vec3 kDefaultHorizon{0.82f, 0.91f, 0.98f};
// Mesh copies no renderer holds are released this often (frames).
constexpr std::uint64_t kSweepFrames = 120;

void Vec3(int location, glm::vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

} // namespace

// Uniform locations belong to one program, so each program needs its own set. The list is
// positional: its order must match the fields of CommonUniforms.
ScenePass::CommonUniforms ScenePass::CommonOf(const GlProgram& program) {
    return {
        program.Uniform("uViewProjection"), program.Uniform("uCameraPosition"), program.Uniform("uFog"),
        program.Uniform("uFogColor"),       program.Uniform("uFogToSky"),       program.Uniform("uSkyTop"),
        program.Uniform("uSkyBottom"),      program.Uniform("uViewport")};
}

namespace {

// A quad of side 1 in the XZ plane, centred on the origin, so the scale in a shadow's model matrix
// is directly its width on the ground: a scale of 2 spans -1 to 1.
Mesh ShadowQuad() {
    Mesh quad;
    quad.name = "blob shadow";
    quad.positions = {{-0.5f, 0.f, -0.5f}, {-0.5f, 0.f, 0.5f}, {0.5f, 0.f, 0.5f}, {0.5f, 0.f, -0.5f}};
    quad.uvs = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

} // namespace

ScenePass::ScenePass() = default;

// Init generates the three GL names together, so testing one covers them all. The GL context must
// still be current here.
ScenePass::~ScenePass() {
    if (_instanceBuffer != 0) {
        glDeleteBuffers(1, &_instanceBuffer);
        glDeleteBuffers(1, &_dynamicBuffer);
        glDeleteVertexArrays(1, &_dynamicVao);
    }
}

bool ScenePass::Init() {
    // Comes before the programs are built, because Draw still falls back to the sky when one of
    // them fails and _ready stays unset.
    _sky.Init();
    // The chain stops at the first program that fails to build, and none of the buffers below are
    // created then.
    const bool built = _meshProgram.Build("mesh", SceneShaders::MeshVertex().c_str(),
                                          SceneShaders::MeshFragment().c_str()) &&
                       _shadowProgram.Build("shadow", SceneShaders::ShadowVertex().c_str(),
                                            SceneShaders::ShadowFragment().c_str()) &&
                       _dynamicProgram.Build("dynamic", SceneShaders::DynamicVertex().c_str(),
                                             SceneShaders::DynamicFragment().c_str());
    if (!built) {
        return false;
    }
    _meshCommon = CommonOf(_meshProgram);
    _shadowCommon = CommonOf(_shadowProgram);
    _dynamicCommon = CommonOf(_dynamicProgram);
    // Positional like CommonOf: reordering the fields or this list alone would send values to the
    // wrong uniforms.
    _meshUniforms = {_meshProgram.Uniform("uUvTransform"),    _meshProgram.Uniform("uTextured"),
                     _meshProgram.Uniform("uUnlit"),          _meshProgram.Uniform("uBlend"),
                     _meshProgram.Uniform("uLightDirection"), _meshProgram.Uniform("uLightColor"),
                     _meshProgram.Uniform("uAmbientSky"),     _meshProgram.Uniform("uAmbientGround"),
                     _meshProgram.Uniform("uTexture")};
    _dynamicUniforms = {_dynamicProgram.Uniform("uShading"), _dynamicProgram.Uniform("uTextured"),
                        _dynamicProgram.Uniform("uAdditive"), _dynamicProgram.Uniform("uTexture")};
    // glUniform calls act on the program in use, hence the Use before each. The value stays with
    // the program, so pointing the samplers at unit 0 once is enough; the textures are later bound
    // with Bind(0).
    _meshProgram.Use();
    glUniform1i(_meshUniforms.texture, 0);
    _dynamicProgram.Use();
    glUniform1i(_dynamicUniforms.texture, 0);
    glUseProgram(0);

    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_dynamicBuffer);
    glGenVertexArrays(1, &_dynamicVao);
    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call, so _dynamicBuffer must be bound first. Later uploads refill the
    // same buffer name and need no new setup.
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    constexpr GLsizei kStride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(GlVertexLayout::kPosition);
    glVertexAttribPointer(GlVertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(GlVertexLayout::kUv);
    glVertexAttribPointer(GlVertexLayout::kUv, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(GlVertexLayout::kColor);
    glVertexAttribPointer(GlVertexLayout::kColor, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _shadowQuad.Upload(ShadowQuad());
    _ready = true;
    return true;
}

void ScenePass::Draw(glm::ivec4 gameRect, RenderStats& stats) {
    // The counter is raised before the test, so the first sweep comes on the 120th call rather
    // than the first.
    if (++_frames % kSweepFrames == 0) {
        _meshCache.Sweep();
    }
    // glClear ignores the viewport but obeys the scissor box, so the scissor is what keeps a
    // camera's clears inside its own rect.
    glEnable(GL_SCISSOR_TEST);
    glViewport(gameRect.x, gameRect.y, gameRect.z, gameRect.w);
    glScissor(gameRect.x, gameRect.y, gameRect.z, gameRect.w);

    // Lowest depth first, so the highest is on top; equal depths keep the order they were enabled in.
    _cameras.assign(RenderRegistry::Cameras().begin(), RenderRegistry::Cameras().end());
    // An insertion sort that swaps only on a strictly greater depth, which is what keeps equal
    // depths in order: depths 1, 0a, 0b become 0a, 1, 0b and then 0a, 0b, 1.
    for (std::size_t i = 1; i < _cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && _cameras[j - 1]->Depth() > _cameras[j]->Depth(); --j) {
            std::swap(_cameras[j - 1], _cameras[j]);
        }
    }
    if (_cameras.empty() || !_ready) {
        _sky.Draw(kDefaultZenith, kDefaultHorizon);
        ++stats.drawCalls;
        ++stats.triangles;
    }
    if (_ready) {
        // Only the first camera may count on the frame's clear, and it still clears depth itself
        // unless it fills the whole game rect. Later cameras clear again, since earlier ones may
        // have written depth.
        bool depthCleared = true; // by the frame's own clear
        for (const Camera* camera : _cameras) {
            DrawCamera(*camera, gameRect, depthCleared, stats);
            depthCleared = false;
        }
    }
    // Put back for whatever draws next: a leftover scissor would clip it, and with depth writes
    // off a later depth clear would have no effect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
}

void ScenePass::DrawCamera(const Camera& camera, glm::ivec4 gameRect, bool depthCleared, RenderStats& stats) {
    // The camera's rect is relative to the game rect, so the game rect's corner is added to get
    // window pixels.
    const glm::vec4 rect = camera.PixelRect();
    const glm::ivec4 pixels(gameRect.x + static_cast<int>(std::lround(rect.x)),
                            gameRect.y + static_cast<int>(std::lround(rect.y)),
                            static_cast<int>(std::lround(rect.z)), static_cast<int>(std::lround(rect.w)));
    // A rect that rounds to nothing has no pixels to draw, and glViewport rejects negative sizes.
    if (pixels.z <= 0 || pixels.w <= 0) {
        return;
    }
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    // glClear leaves the depth buffer alone while depth writes are off, and DrawShadows leaves
    // them off when the previous camera had no transparent commands.
    glDepthMask(GL_TRUE);
    // A second clear of a buffer just cleared is not free for a software rasteriser.
    const GLbitfield depth = depthCleared && pixels == gameRect ? 0 : GL_DEPTH_BUFFER_BIT;
    switch (camera.ClearMode()) {
    case CameraClearMode::SolidColor: {
        const glm::vec4 c = camera.BackgroundColor();
        glClearColor(c.x, c.y, c.z, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | depth);
        break;
    }
    case CameraClearMode::SkyGradient: // the sky is drawn after the opaque meshes
    case CameraClearMode::DepthOnly:
        if (depth != 0) {
            glClear(depth);
        }
        break;
    // Both buffers are kept, so this camera's meshes are depth tested against what is already
    // there.
    case CameraClearMode::Nothing:
        break;
    }

    SceneView view = SceneView::FromCamera(camera);
    // Fog that fades into the sky hides whatever lies wholly beyond its end: not drawn at all.
    if (RenderSettings::FogEnabled() && camera.ClearMode() == CameraClearMode::SkyGradient) {
        view.cullDistance = RenderSettings::FogEnd();
    }
    _meshes.Build(view, RenderRegistry::MeshRenderers());
    DynamicDrawList::Sources sources{RenderRegistry::ParticleSystems(), RenderRegistry::Trails(),
                                     RenderRegistry::Lines(), RenderRegistry::Texts(),
                                     RenderRegistry::Texts().empty() ? nullptr : &Fonts::Default()};
    _dynamic.Build(view, sources);
    // Merges the transparent items of both lists, so it has to follow both builds. The commands
    // refer to ranges in the data that UploadInstances sends next.
    TransparentQueue::Build(_meshes, _dynamic, _commands);
    UploadInstances();

    const glm::vec4 viewport(pixels);
    // Leaves the mesh program in use, which the light and ambient uniforms below rely on. They
    // must be set before the next SetCommonUniforms call switches programs.
    SetCommonUniforms(_meshProgram, _meshCommon, view, camera, viewport);
    // Only the first registered light is used. Without one the light colour is black, leaving
    // ambient light alone, and the direction is still a valid unit vector.
    const Light* sun = RenderRegistry::Lights().empty() ? nullptr : RenderRegistry::Lights().front();
    Vec3(_meshUniforms.lightDirection, sun ? sun->Direction() : glm::vec3(0.f, -1.f, 0.f));
    Vec3(_meshUniforms.lightColor, sun ? sun->Color() * sun->Intensity() : glm::vec3(0.f));
    // Flat ambient sends the sky colour for the ground as well, so both ends of the gradient are
    // equal.
    const bool flat = RenderSettings::Ambient() == AmbientMode::Flat;
    Vec3(_meshUniforms.ambientSky, RenderSettings::AmbientSkyColor());
    Vec3(_meshUniforms.ambientGround,
         flat ? RenderSettings::AmbientSkyColor() : RenderSettings::AmbientGroundColor());
    SetCommonUniforms(_shadowProgram, _shadowCommon, view, camera, viewport);
    SetCommonUniforms(_dynamicProgram, _dynamicCommon, view, camera, viewport);

    DrawOpaque(stats);
    if (camera.ClearMode() == CameraClearMode::SkyGradient) {
        _sky.Draw(glm::vec3(camera.SkyTopColor()), glm::vec3(camera.SkyBottomColor()));
        ++stats.drawCalls;
        ++stats.triangles;
    }
    // Shadows and transparent commands blend with the colours already in the buffer, so the opaque
    // meshes and the sky have to be there first.
    DrawShadows(stats);
    DrawTransparent(stats);
}

// Fills the uniforms the three programs have in common. The program stays in use on return, and
// callers may go on setting its other uniforms.
void ScenePass::SetCommonUniforms(const GlProgram& program, const CommonUniforms& at, const SceneView& view,
                                  const Camera& camera, glm::vec4 viewport) const {
    program.Use();
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    Vec3(at.cameraPosition, view.position);
    // Packed as start distance, end distance and an on flag of 1 or 0.
    glUniform3f(at.fog, RenderSettings::FogStart(), RenderSettings::FogEnd(),
                RenderSettings::FogEnabled() ? 1.f : 0.f);
    Vec3(at.fogColor, RenderSettings::FogColor());
    glUniform1i(at.fogToSky, camera.ClearMode() == CameraClearMode::SkyGradient ? 1 : 0);
    Vec3(at.skyTop, glm::vec3(camera.SkyTopColor()));
    Vec3(at.skyBottom, glm::vec3(camera.SkyBottomColor()));
    glUniform4f(at.viewport, viewport.x, viewport.y, viewport.z, viewport.w);
}

void ScenePass::UploadInstances() {
    // One upload a camera: the mesh instances, then the shadow discs.
    const auto instances = _meshes.Instances();
    const auto shadows = _meshes.BlobShadows();
    _upload.assign(instances.begin(), instances.end());
    // Discs go after the meshes so that the instance indices in batches and commands stay valid
    // unchanged. With 40 mesh instances and 5 discs, _shadowFirst is 40 and the discs take 40 to
    // 44.
    _shadowFirst = static_cast<std::uint32_t>(_upload.size());
    _upload.insert(_upload.end(), shadows.begin(), shadows.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // glBufferData replaces the whole store, so the size may differ for each camera and the driver
    // need not wait for earlier draws still reading the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_upload.size() * sizeof(MeshInstance)),
                 _upload.data(), GL_STREAM_DRAW);
    const auto vertices = _dynamic.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Returns false when there is no material, no texture name or no texture to be had. Unit 0 then
// keeps its previous texture, so the caller must pass the result on as the textured flag.
bool ScenePass::BindMaterialTexture(const Material* material) {
    const GlTexture* texture =
        material && material->HasTexture() ? _textures.Get(material->TextureName()) : nullptr;
    if (!texture) {
        return false;
    }
    texture->Bind(0);
    return true;
}

// Draws count copies of a mesh, starting at instance first. The mesh program must be in use, the
// instances uploaded, and blending, depth and culling set by the caller. A null material gives an
// untextured, lit, opaque look.
void ScenePass::DrawMeshRun(const std::shared_ptr<const Mesh>& mesh, const Material* material,
                            std::uint32_t first, std::uint32_t count, RenderStats& stats) {
    const bool textured = BindMaterialTexture(material);
    glUniform1i(_meshUniforms.textured, textured ? 1 : 0);
    const glm::vec2 scale = material ? material->TextureScale() : glm::vec2(1.f);
    // The offset is evaluated at the current time, so a material's texture can scroll without its
    // instances changing.
    const glm::vec2 offset = material ? material->TextureOffsetAt(Time::TimeSinceStart()) : glm::vec2(0.f);
    glUniform4f(_meshUniforms.uvTransform, scale.x, scale.y, offset.x, offset.y);
    glUniform1i(_meshUniforms.unlit, material && material->Unlit() ? 1 : 0);
    const BlendMode blend = material ? material->Blend() : BlendMode::Opaque;
    glUniform1i(_meshUniforms.blend, blend == BlendMode::Additive      ? 2
                                     : blend == BlendMode::Transparent ? 1
                                                                       : 0);
    GlMesh& gpu = _meshCache.Get(mesh);
    // The uniforms are already set by now, but a mesh without indices issues no draw and is not
    // counted.
    if (gpu.IndexCount() == 0) {
        return;
    }
    // The offset is in bytes. A MeshInstance is 28 floats, or 112 bytes, so a run starting at
    // instance 3 begins at byte 336.
    gpu.DrawInstanced(_instanceBuffer, first * sizeof(MeshInstance), static_cast<int>(count));
    ++stats.drawCalls;
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles. The cast comes before the
    // multiplication so that it is done in 64 bits.
    stats.triangles += static_cast<std::int64_t>(gpu.IndexCount() / 3) * count;
}

// Sets every state it depends on, because it runs both after another camera's transparent pass and
// from DrawUiModel, where blending or culling may have been left differently.
void ScenePass::DrawOpaque(RenderStats& stats) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Engine meshes are clockwise seen from outside (Camera.h).
    glEnable(GL_CULL_FACE);
    // DrawTransparent only switches culling on and off, and relies on the face and winding chosen
    // here.
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _meshProgram.Use();
    for (const MeshDrawList::Batch& batch : _meshes.OpaqueBatches()) {
        DrawMeshRun(*batch.mesh, batch.material, batch.first, batch.count, stats);
    }
}

// Draws all discs of the camera in one instanced call. It does not enable depth testing itself but
// goes by the state the earlier passes leave.
void ScenePass::DrawShadows(RenderStats& stats) {
    const auto count = static_cast<int>(_meshes.BlobShadows().size());
    if (count == 0) {
        return;
    }
    glEnable(GL_BLEND);
    // The result is source + destination * (1 - alpha). As the discs are black, an output alpha of
    // 0.42 leaves 58% of the ground's colour.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Discs are tested against the scene but write no depth, so overlapping ones both darken the
    // ground and none hides a transparent object drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the discs towards the camera in depth, on top of the small lift their
    // model matrix already has, so they win against the ground they lie on.
    glPolygonOffset(-1.f, -2.f);
    _shadowProgram.Use();
    _shadowQuad.DrawInstanced(_instanceBuffer, _shadowFirst * sizeof(MeshInstance), count);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
    stats.triangles += 2 * count;
}

// Walks the queue strictly in its order. Blending depends on that order, so commands must not be
// regrouped by program or material to save state changes.
void ScenePass::DrawTransparent(RenderStats& stats) {
    if (_commands.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied: additive output has alpha 0
    glEnable(GL_DEPTH_TEST);
    // Commands are hidden by opaque meshes in front of them but never by each other; the queue's
    // order alone settles which one ends up on top.
    glDepthMask(GL_FALSE);
    // Remembers the program in use so that neighbouring commands of the same kind skip the switch.
    // Culling changes with it: on for meshes, off for dynamic geometry.
    const GlProgram* current = nullptr;
    for (const TransparentCommand& command : _commands) {
        if (command.kind == TransparentCommand::Kind::Mesh) {
            if (current != &_meshProgram) {
                _meshProgram.Use();
                glEnable(GL_CULL_FACE);
                current = &_meshProgram;
            }
            DrawMeshRun(*command.mesh, command.material, command.first, command.count, stats);
            continue;
        }
        if (current != &_dynamicProgram) {
            _dynamicProgram.Use();
            glDisable(GL_CULL_FACE); // ribbons and glyphs are seen from both sides
            glBindVertexArray(_dynamicVao);
            current = &_dynamicProgram;
        }
        bool textured = false;
        // Glyph runs take their texture from the font atlas and are skipped if the page does not
        // exist. Plain ones use the material's texture if it has one; other shadings bind nothing.
        if (command.shading == DynamicShading::Glyph) {
            const GlTexture* page = FontPage(command.fontPage);
            if (!page) {
                continue;
            }
            page->Bind(0);
        } else if (command.shading == DynamicShading::Plain) {
            textured = BindMaterialTexture(command.material);
        }
        // The enum's numeric value goes straight to the shader, so renumbering DynamicShading
        // means changing the shader too.
        glUniform1i(_dynamicUniforms.shading, static_cast<int>(command.shading));
        glUniform1i(_dynamicUniforms.textured, textured ? 1 : 0);
        glUniform1i(_dynamicUniforms.additive, command.additive ? 1 : 0);
        glBindVertexArray(_dynamicVao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(command.first), static_cast<GLsizei>(command.count));
        ++stats.drawCalls;
        stats.triangles += command.count / 3;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Draws the meshes under one UI model slot into the game rect. It reuses the cameras' mesh list,
// instance buffer and mesh program, overwriting their contents, which is harmless because
// DrawCamera rebuilds and sets them all again.
void ScenePass::DrawUiModel(const UiDrawCommand& command, glm::ivec4 gameRect, RenderStats& stats) {
    if (!_ready) {
        return;
    }
    // The slot is looked up anew for each command. If nothing is found, or the object is of
    // another type, the cast gives null and nothing is drawn.
    const auto* slot = dynamic_cast<const UiModelSlot*>(Object::Find(command.model));
    if (!slot || !slot->IsActiveAndEnabled()) {
        return;
    }
    _uiFound.clear();
    slot->GetGameObject().GetComponentsInChildren(_uiFound);
    _uiRenderers.clear();
    // MeshDrawList::Build does not look at whether a renderer is active, so inactive ones have to
    // be dropped here.
    for (MeshRenderer* renderer : _uiFound) {
        if (renderer->IsActiveAndEnabled()) {
            _uiRenderers.push_back(renderer);
        }
    }
    if (_uiRenderers.empty()) {
        return;
    }
    // UI space is screen pixels with z into the screen: an orthographic view of it, deep enough for
    // models hundreds of pixels tall, with the engine's left-handed z flip folded in (Camera.h).
    constexpr float kDepth = 20000.f;
    const auto width = static_cast<float>(Device::ScreenWidth());
    const auto height = static_cast<float>(Device::ScreenHeight());
    // The flip makes larger z lie farther away: with GLM's default clip range, z = 5000 comes out
    // at depth 5000 / 20000 = 0.25, and z = -20000 at the near plane.
    const glm::mat4 projection = glm::ortho(0.f, width, 0.f, height, -kDepth, kDepth) *
                                 glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
    SceneView view = SceneView::FromMatrices(glm::mat4(1.f), projection, true);
    // The view matrix is the identity, so the eye used for shading is set by hand: the middle of
    // the screen, on the near plane.
    view.position = glm::vec3(0.5f * width, 0.5f * height, -kDepth);
    view.viewportHeight = height;
    _meshes.Build(view, _uiRenderers);
    const auto instances = _meshes.Instances();
    if (instances.empty()) {
        return;
    }
    // Blob shadows are not appended here as they are in UploadInstances, since only DrawOpaque
    // follows.
    _upload.assign(instances.begin(), instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_upload.size() * sizeof(MeshInstance)),
                 _upload.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glViewport(gameRect.x, gameRect.y, gameRect.z, gameRect.w);
    glEnable(GL_SCISSOR_TEST);
    if (command.clip.enabled) {
        const UiRect& r = command.clip.rect;
        // Rounded outwards so that partly covered pixels stay visible: x = 10.4 with width 20.3
        // gives x0 = 10 and x1 = 31, a box 21 pixels wide.
        const int x0 = static_cast<int>(std::floor(r.x));
        const int y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.x + r.width));
        const int y1 = static_cast<int>(std::ceil(r.y + r.height));
        // glScissor rejects negative sizes, so an inverted clip rect becomes an empty box.
        glScissor(gameRect.x + x0, gameRect.y + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    } else {
        glScissor(gameRect.x, gameRect.y, gameRect.z, gameRect.w);
    }
    // Its own depth: the model hides itself, and stands over everything the UI drew before it.
    glDepthMask(GL_TRUE);
    // Comes after the scissor is set, so only depth inside the clip box is cleared.
    glClear(GL_DEPTH_BUFFER_BIT);

    _meshProgram.Use();
    glUniformMatrix4fv(_meshCommon.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    Vec3(_meshCommon.cameraPosition, view.position);
    // The third value is the on flag, so fog is off for UI models whatever the scene's settings
    // are.
    glUniform3f(_meshCommon.fog, 0.f, 0.f, 0.f);
    glUniform1i(_meshCommon.fogToSky, 0);
    glUniform4f(_meshCommon.viewport, static_cast<float>(gameRect.x), static_cast<float>(gameRect.y),
                static_cast<float>(gameRect.z), static_cast<float>(gameRect.w));
    // A studio light from the upper left, in front of the screen.
    Vec3(_meshUniforms.lightDirection, glm::normalize(glm::vec3(0.45f, -0.6f, 0.65f)));
    Vec3(_meshUniforms.lightColor, glm::vec3(0.9f));
    Vec3(_meshUniforms.ambientSky, glm::vec3(0.55f, 0.57f, 0.65f));
    Vec3(_meshUniforms.ambientGround, glm::vec3(0.4f, 0.38f, 0.42f));
    DrawOpaque(stats);

    // DrawOpaque turned depth testing on; both states are switched off so that they do not carry
    // over into the drawing that follows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

// Returns the GL texture of a font atlas page, first bringing the textures up to date if the atlas
// version has changed. With an unchanged version it costs only a comparison.
const GlTexture* ScenePass::FontPage(int page) {
    FontAtlas& atlas = Fonts::Default();
    if (atlas.Version() != _fontVersion) {
        // Pages only grow and glyphs never move, so uploading every page again is always right.
        _fontPages.resize(static_cast<std::size_t>(atlas.PageCount()));
        for (int i = 0; i < atlas.PageCount(); ++i) {
            // Textures from earlier versions are kept and refilled; only pages new to this version
            // create one.
            auto& texture = _fontPages[static_cast<std::size_t>(i)];
            if (!texture) {
                texture = std::make_unique<GlTexture>();
            }
            const FontAtlasPage& source = atlas.Page(i);
            texture->Upload(GlTexture::Format::Coverage, source.width, source.height, source.pixels.data());
        }
        _fontVersion = atlas.Version();
    }
    // A page number outside the atlas gives null, which DrawTransparent takes as a reason to skip
    // the run.
    return page >= 0 && page < static_cast<int>(_fontPages.size())
               ? _fontPages[static_cast<std::size_t>(page)].get()
               : nullptr;
}

} // namespace stopgo::platform
