/*
 * Draws the canvases and the screen fade over the finished scene with one shader and alpha
 * blending. Draw sets the UI state, then walks the lists in order; DrawList refreshes a list's GPU
 * buffers when they are stale and issues its commands, and BindTexture uploads the sprite and font
 * atlases when a command first needs them or their version changes. Init must succeed first, and
 * GL calls, the destructor's included, need the context current.
 */
#include "platform/backend/sdl_gl/UiPass.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/Fonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenFade.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiDrawList.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace stopgo::platform {

namespace {

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Font pages hold coverage only: the glyph is white at that alpha, tinted by the vertex colour.
constexpr const char* kFragmentSource = R"(#version 330 core
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_coverage;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (u_coverage != 0) {
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    }
    o_color = v_color * texel;
}
)";

// Replaces the texture's whole image, so the size may differ from the last upload. Rows are
// tightly packed, and GL's default alignment of 4 would misread narrow formats: a
// one-byte-per-pixel row 5 wide would be taken as 8 bytes long. The texture stays bound
// afterwards.
void UploadPixels(unsigned int texture, GLint internalFormat, GLenum format, int width, int height,
                  const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

} // namespace

// GL ignores the name 0 in these calls, so members and slots that never got an object need no
// checks.
UiPass::~UiPass() {
    for (ListBuffers& buffers : _lists) {
        glDeleteBuffers(1, &buffers.vertexBuffer);
        glDeleteBuffers(1, &buffers.indexBuffer);
        glDeleteVertexArrays(1, &buffers.vao);
    }
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_sprites);
    if (!_fontPages.empty()) {
        glDeleteTextures(static_cast<GLsizei>(_fontPages.size()), _fontPages.data());
    }
}

// Only level 0 is ever uploaded, and GL's default minifying filter expects mipmaps, so without
// GL_LINEAR the texture would be incomplete. Clamping keeps the filter from blending in texels of
// the opposite edge.
unsigned int UiPass::CreateTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool UiPass::Init() {
    if (!_program.Build("ui", kVertexSource, kFragmentSource)) {
        return false;
    }
    _projectionAt = _program.Uniform("u_projection");
    _coverageAt = _program.Uniform("u_coverage");
    _textureAt = _program.Uniform("u_texture");
    // One white texel lets untextured commands use the same shader, since multiplying by it leaves
    // the vertex colour unchanged.
    _white = CreateTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    UploadPixels(_white, GL_RGBA8, GL_RGBA, 1, 1, white);
    // Only the name and sampling settings are made here; the pixels arrive with the first sprite
    // command in BindTexture.
    _sprites = CreateTexture();
    glBindTexture(GL_TEXTURE_2D, 0);
    // Set last, so after a failed Init every Draw returns without touching GL.
    _ready = true;
    return true;
}

void UiPass::Draw(glm::ivec4 gameRect, RenderStats& stats) {
    if (!_ready) {
        return;
    }
    const int width = Device::ScreenWidth();
    const int height = Device::ScreenHeight();
    if (width <= 0 || height <= 0) {
        return;
    }
    // These two settings are put back as they were found, while the other state at the end of Draw
    // is reset to fixed values.
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    UseUiState(gameRect);

    // Each list gets a buffer slot by its place in the draw order. Slots are kept when there are
    // fewer canvases, so their buffers can be used again.
    std::size_t slot = 0;
    for (const Canvas* canvas : Canvas::DrawOrder()) {
        DrawList(slot++, canvas->DrawList(), gameRect, stats);
    }
    // The fade takes the slot after the last canvas and is drawn last, so it covers the whole UI.
    DrawList(slot, ScreenFade::DrawList(), gameRect, stats);

    // What the scene pass and the frame's clear expect next frame.
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

// Sets everything the UI draws rely on apart from the vertex array, the texture and the coverage
// flag. It runs at the start of the pass and again after each model, so new UI-wide state belongs
// here rather than in Draw.
void UiPass::UseUiState(glm::ivec4 gameRect) const {
    glViewport(gameRect.x, gameRect.y, gameRect.z, gameRect.w);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    // UI coordinates run from 0 to the screen size with y pointing up, and the viewport above
    // places them inside the game's rect.
    const glm::mat4 projection = glm::ortho(0.f, static_cast<float>(Device::ScreenWidth()), 0.f,
                                            static_cast<float>(Device::ScreenHeight()), -1.f, 1.f);
    glUniformMatrix4fv(_projectionAt, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(_textureAt, 0);
}

// Draws one list from its slot's buffers, strictly in command order, because with the depth test
// off later commands simply paint over earlier ones.
void UiPass::DrawList(std::size_t slot, const UiDrawList& list, glm::ivec4 gameRect, RenderStats& stats) {
    if (list.Empty()) {
        return;
    }
    // Growing the vector can move its elements, so the reference is taken only afterwards.
    if (slot >= _lists.size()) {
        _lists.resize(slot + 1);
    }
    ListBuffers& buffers = _lists[slot];
    // The version alone is not enough: when canvases are added or reordered, a slot can receive
    // another list that happens to have the same version number, so the list's address is compared
    // too.
    if (buffers.vao == 0 || buffers.list != &list || buffers.version != list.Version()) {
        Upload(buffers, list);
    }
    glBindVertexArray(buffers.vao);
    const std::size_t indexCount = list.Indices().size();
    for (const UiDrawCommand& command : list.Commands()) {
        // A model is drawn by the callback, which may change the program, viewport, blending or
        // vertex array. All of that is set again before the next command; texture and scissor need
        // no repair, as each UI command sets its own. Without a callback the model is skipped.
        if (command.IsModel()) {
            if (_modelDrawer) {
                _modelDrawer(command, gameRect, stats);
                UseUiState(gameRect);
                glBindVertexArray(buffers.vao);
            }
            continue;
        }
        // Empty commands and ranges past the end of the index list are dropped: with 12 indices,
        // offset 6 and count 9 reach 15 and are skipped. BindTexture comes last because it changes
        // GL state and may upload an atlas.
        if (command.indexCount == 0 ||
            static_cast<std::size_t>(command.indexOffset) + command.indexCount > indexCount ||
            !BindTexture(command.texture)) {
            continue;
        }
        if (command.clip.enabled) {
            // Clip rects are in the UI's pixels; the game's rect may sit inside a wider window.
            const UiRect& r = command.clip.rect;
            // Rounded outwards so that partly covered pixels are kept: x 10.4 and width 5.2 give
            // 10 to 16, a scissor 6 pixels wide.
            const int x0 = static_cast<int>(std::floor(r.x));
            const int y0 = static_cast<int>(std::floor(r.y));
            const int x1 = static_cast<int>(std::ceil(r.x + r.width));
            const int y1 = static_cast<int>(std::ceil(r.y + r.height));
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative scissor size, so an inverted rect is clamped to zero and hides
            // the command entirely.
            glScissor(gameRect.x + x0, gameRect.y + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an element buffer bound, the pointer argument is a byte offset into it: indexOffset
        // 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.indexOffset) *
                                                     sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += command.indexCount / 3;
    }
}

// Creates the slot's objects on first use, then copies the whole list into them and records its
// address and version for the check in DrawList. The vertex layout is set once, since the vertex
// array remembers it along with the buffer it reads.
void UiPass::Upload(ListBuffers& buffers, const UiDrawList& list) {
    if (buffers.vao == 0) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
        constexpr GLsizei kStride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        // Colours are four bytes normalised to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, color)));
        // The element buffer binding is part of the vertex array's state.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    } else {
        // The vertex array must be bound before the index upload below, as it decides which
        // element buffer receives the data.
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    }
    // Each upload replaces the buffer's storage, so a list may grow or shrink freely between
    // versions.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
                 list.Vertices().data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_DYNAMIC_DRAW);
    // Unbinding this target does not disturb the vertex array, whose attributes already hold their
    // buffer; unbinding the element buffer here would detach it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    buffers.list = &list;
    buffers.version = list.Version();
}

// Binds the command's texture to unit 0 and sets the coverage flag to match it; the program must
// be in use for the flag to land. False means there is nothing to bind and the caller must skip
// the draw.
bool UiPass::BindTexture(const UiTexture& texture) {
    glActiveTexture(GL_TEXTURE0);
    switch (texture.kind) {
    case UiTextureKind::None:
        glBindTexture(GL_TEXTURE_2D, _white);
        glUniform1i(_coverageAt, 0);
        return true;
    case UiTextureKind::Sprites:
        // The separate flag forces the first upload even if the atlas's version happens to equal
        // the initial value of _spriteVersion.
        if (!_spritesUploaded || SpriteAtlas::Version() != _spriteVersion) {
            UploadPixels(_sprites, GL_RGBA8, GL_RGBA, SpriteAtlas::Width(), SpriteAtlas::Height(),
                         SpriteAtlas::Pixels().data());
            _spriteVersion = SpriteAtlas::Version();
            _spritesUploaded = true;
        }
        glBindTexture(GL_TEXTURE_2D, _sprites);
        glUniform1i(_coverageAt, 0);
        return true;
    case UiTextureKind::Font: {
        FontAtlas& atlas = Fonts::Default();
        if (!_fontsUploaded || atlas.Version() != _fontVersion) {
            // Pages only grow and glyphs never move, so uploading every page again is always right.
            while (static_cast<int>(_fontPages.size()) < atlas.PageCount()) {
                _fontPages.push_back(CreateTexture());
            }
            for (int i = 0; i < atlas.PageCount(); ++i) {
                const FontAtlasPage& page = atlas.Page(i);
                UploadPixels(_fontPages[static_cast<std::size_t>(i)], GL_R8, GL_RED, page.width, page.height,
                             page.pixels.data());
            }
            _fontVersion = atlas.Version();
            _fontsUploaded = true;
        }
        // Checked after the upload, so a page added since the last frame is already present. An id
        // outside the pages drops the command.
        if (texture.id < 0 || texture.id >= static_cast<int>(_fontPages.size())) {
            return false;
        }
        glBindTexture(GL_TEXTURE_2D, _fontPages[static_cast<std::size_t>(texture.id)]);
        glUniform1i(_coverageAt, 1);
        return true;
    }
    // Logged once in the life of the pass, or the message would repeat every frame.
    case UiTextureKind::External:
        if (!_externalLogged) {
            Log::Error("[Render] the UI asked for external texture " + std::to_string(texture.id) +
                       ", which this backend does not have; skipped");
            _externalLogged = true;
        }
        return false;
    }
    return false;
}

} // namespace stopgo::platform
