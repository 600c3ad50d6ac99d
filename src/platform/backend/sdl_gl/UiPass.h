#pragma once

#include "platform/backend/sdl_gl/GlProgram.h"
#include "platform/backend/sdl_gl/RenderStats.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace stopgo::platform {

class UiDrawList;
struct UiDrawCommand;
struct UiTexture;

// Draws the UI over the scene: every canvas's draw list bottom to top, then the screen fade, in
// screen pixels of the game's rect, blended, without depth. Needs a current GL context for its whole
// life.
class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Builds the shader and the white texture; false (logged) when the shader does not build: the
    // pass then draws nothing.
    bool Init();
    // gameRect: the game's rect of the window (pixels, origin bottom-left), as the scene pass got it.
    void Draw(glm::ivec4 gameRect, RenderStats& stats);

    // Draws the 3D content of a model command (UiModelSlot); the pass sets its own state again after.
    using ModelDrawer = std::function<void(const UiDrawCommand&, glm::ivec4 gameRect, RenderStats&)>;
    void SetModelDrawer(ModelDrawer drawer) { _modelDrawer = std::move(drawer); }

private:
    // GPU copies of one draw list; re-uploaded when the list (or its version) in the slot changed.
    struct ListBuffers {
        unsigned int vao = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        const UiDrawList* list = nullptr;
        std::uint64_t version = 0;
    };

    void DrawList(std::size_t slot, const UiDrawList& list, glm::ivec4 gameRect, RenderStats& stats);
    void Upload(ListBuffers& buffers, const UiDrawList& list);
    void UseUiState(glm::ivec4 gameRect) const;
    // Binds the command's texture to unit 0 and picks the shader's sampling; false: skip the command.
    bool BindTexture(const UiTexture& texture);
    static unsigned int CreateTexture();

    GlProgram _program;
    int _projectionAt = -1;
    int _coverageAt = -1;
    int _textureAt = -1;
    bool _ready = false;

    std::vector<ListBuffers> _lists;
    unsigned int _white = 0;
    unsigned int _sprites = 0;
    std::uint64_t _spriteVersion = 0;
    bool _spritesUploaded = false;
    std::vector<unsigned int> _fontPages;
    std::uint64_t _fontVersion = 0;
    bool _fontsUploaded = false;
    bool _externalLogged = false;
    ModelDrawer _modelDrawer;
};

} // namespace stopgo::platform
