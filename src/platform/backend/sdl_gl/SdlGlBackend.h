#pragma once

#include "platform/backend/IBackend.h"
#include "platform/backend/PointerMerger.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace stopgo::platform {

class SkyPass;
class TestMeshPass;

// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (through libepoxy), mouse and
// touch as the one pointer, focus, minimise and quit. The only engine code that includes SDL or GL.
class SdlGlBackend final : public IBackend {
public:
    struct Settings {
        std::string title = "StopGo";
        glm::ivec2 size = kDefaultWindowSize;
        int multisamples = 4; // 0: none; falls back to none when the display has no such visual
        bool vsync = true;
    };

    SdlGlBackend();
    explicit SdlGlBackend(Settings settings);
    ~SdlGlBackend() override;
    SdlGlBackend(const SdlGlBackend&) = delete;
    SdlGlBackend& operator=(const SdlGlBackend&) = delete;

    bool Init() override;
    void PollEvents() override;
    void RenderFrame() override;
    void Present() override;

    bool IsHeadless() const override { return false; }
    glm::ivec2 WindowSize() const override { return _drawableSize; }
    bool IsMinimized() const override { return _minimized; }
    bool ReadPixels(FrameImage& out) override;

    // The samples the window actually got (0 after the fall-back).
    int Multisamples() const { return _multisamples; }

private:
    bool CreateWindowAndContext(int multisamples);
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void RefreshDrawableSize();
    // SDL reports mouse positions in window units; the game gets drawable pixels.
    glm::vec2 ToPixels(float windowX, float windowY) const;
    void Shutdown();

    Settings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _sdlStarted = false;
    int _multisamples = 0;
    glm::ivec2 _drawableSize{0};
    glm::ivec2 _windowUnits{0};
    bool _minimized = false;
    bool _frameDrawn = false;
    PointerMerger _pointer;
    std::unique_ptr<SkyPass> _sky;
    std::unique_ptr<TestMeshPass> _testMesh;
};

} // namespace stopgo::platform
