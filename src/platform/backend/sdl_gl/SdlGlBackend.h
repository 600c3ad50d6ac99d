#pragma once

#include "platform/backend/IBackend.h"
#include "platform/backend/PointerMerger.h"
#include "platform/backend/sdl_gl/RenderStats.h"
#include "platform/backend/sdl_gl/SdlAudioOutput.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace stopgo::platform {

class ScenePass;
class UiPass;

// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (through libepoxy) drawing the
// scene (ScenePass), sound through an SDL audio device (SdlAudioOutput), mouse and touch as the one
// pointer, focus, minimise and quit. The only engine code that includes SDL or GL.
//
// The game sees a portrait screen: the window's drawable area framed by PortraitFraming. WindowSize,
// Device's and Camera's screen size and pointer positions are all in that rect; bars fill the rest.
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
    glm::ivec2 WindowSize() const override { return {_gameRect.z, _gameRect.w}; }
    bool IsMinimized() const override { return _minimized; }
    bool ReadPixels(FrameImage& out) override;

    // The samples the window actually got (0 after the fall-back).
    int Multisamples() const { return _multisamples; }
    // Draw calls and triangles of the last RenderFrame.
    const RenderStats& LastFrameStats() const { return _stats; }
    bool HasAudio() const { return _audio.IsOpen(); }

private:
    // lastTry: a failure is an error rather than a step of the fall-back.
    bool CreateWindowAndContext(int multisamples, bool lastTry);
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void RefreshDrawableSize();
    // SDL reports mouse positions in window units; the game gets pixels of its rect.
    glm::vec2 ToPixels(float windowX, float windowY) const;
    glm::vec2 FingerToPixels(float fractionX, float fractionY) const;
    void SetMinimized(bool minimized);
    void Shutdown();

    Settings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _sdlStarted = false;
    int _multisamples = 0;
    glm::ivec2 _drawableSize{0};
    glm::ivec4 _gameRect{0}; // x, y from the drawable's top-left, width, height
    glm::ivec2 _windowUnits{0};
    bool _minimized = false;
    bool _frameDrawn = false;
    PointerMerger _pointer;
    std::unique_ptr<ScenePass> _scene;
    std::unique_ptr<UiPass> _ui;
    SdlAudioOutput _audio;
    RenderStats _stats;
};

} // namespace stopgo::platform
