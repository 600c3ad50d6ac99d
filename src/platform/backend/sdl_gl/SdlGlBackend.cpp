/*
 * Runs the game's window on SDL and OpenGL: it opens the window and context, turns SDL events into
 * game input, draws frames and reads them back. Init must succeed before the rest is useful; after
 * that a frame goes through PollEvents, RenderFrame, an optional ReadPixels and Present. The
 * drawable size and the game's rect inside it are shared by input mapping, drawing and read-back,
 * and RefreshDrawableSize keeps them in step with the window. A flag records whether the back
 * buffer holds a drawn frame, so a skipped one is neither shown nor read.
 */
#include "platform/backend/sdl_gl/SdlGlBackend.h"

#include "platform/backend/sdl_gl/PortraitFraming.h"
#include "platform/backend/sdl_gl/ScenePass.h"
#include "platform/backend/sdl_gl/UiPass.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiDrawCommand.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace stopgo::platform {

namespace {

// Beside the game's rect when the window is not portrait.
constexpr glm::vec3 kBarColor{0.06f, 0.07f, 0.10f};

// Call it straight after the failing SDL call, since a later one may replace the error text.
void LogSdlError(std::string_view what) {
    Log::Error("[Backend] " + std::string(what) + ": " + SDL_GetError());
}

} // namespace

SdlGlBackend::SdlGlBackend() : SdlGlBackend(Settings{}) {}

SdlGlBackend::SdlGlBackend(Settings settings) : _settings(std::move(settings)) {}

SdlGlBackend::~SdlGlBackend() {
    Shutdown();
}

// SDL starts first, then the window and context, then the passes that need that context. Failures
// after SDL has started go through Shutdown, which releases whatever exists so far.
bool SdlGlBackend::Init() {
    // Touches arrive as finger events; SDL's synthesised mouse copies (and the reverse) would
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogSdlError("SDL could not start");
        return false;
    }
    _sdlStarted = true;

    // On X11, EGL brings Mesa up about 100 ms sooner than GLX; a display without EGL gets GLX.
    // (An SDL_VIDEO_X11_FORCE_EGL environment variable overrides this choice.)
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With multisampling wanted, each round tries it first and then a plain window. Two rounds,
    // EGL and then GLX, make up to four attempts, and only the final one logs an error.
    auto open = [this](bool lastTry) {
        return (_settings.multisamples > 0 && CreateWindowAndContext(_settings.multisamples, false)) ||
               CreateWindowAndContext(0, lastTry);
    };
    // Read back because the environment may have overridden the hint. If EGL was not in force, the
    // first round is also the last.
    const bool triedEgl = SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE;
    if (!open(!triedEgl)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (!triedEgl || !open(true)) {
            Shutdown();
            return false;
        }
    }
    // epoxy reports ten times the major version plus the minor, so 3.3 is 33. It asks the current
    // context, so this check must follow its creation.
    if (epoxy_gl_version() < 33) {
        Log::Error("[Backend] OpenGL 3.3 is needed, the context has " + std::to_string(epoxy_gl_version()));
        Shutdown();
        return false;
    }
    // A refused swap interval is only logged; the game runs on without vsync.
    if (_settings.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info(std::string("[Backend] no vsync: ") + SDL_GetError());
    }
    if (_multisamples > 0) {
        glEnable(GL_MULTISAMPLE);
    }

    // A pass that fails to build has logged why and draws only the sky; the window still runs.
    _scene = std::make_unique<ScenePass>();
    _scene->Init();
    _ui = std::make_unique<UiPass>();
    _ui->Init();
    // Lets the UI pass draw models through the scene pass without owning it. The callback captures
    // this object, so the UI pass must not outlive it.
    _ui->SetModelDrawer([this](const UiDrawCommand& command, glm::ivec4 gameRect, RenderStats& stats) {
        if (_scene) {
            _scene->DrawUiModel(command, gameRect, stats);
        }
    });

    // Publishes the screen size to Device and Camera before the first frame asks for it.
    RefreshDrawableSize();
    Log::Info("[Backend] window " + std::to_string(_drawableSize.x) + "x" + std::to_string(_drawableSize.y) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              std::to_string(_multisamples) + "x multisampling");
    // A string_view need not end in a null character, which SDL_OpenURL relies on, hence the copy.
    Device::SetUrlOpener([](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
    // Sound is optional: without a device the game runs silent (logged once by Open).
    _audio.Open();
    return true;
}

// The attributes must be set before the window is created, because they shape its pixel format.
// The reset drops values left by an earlier attempt. Success leaves the context current; failure
// leaves neither window nor context, so the next attempt starts afresh.
bool SdlGlBackend::CreateWindowAndContext(int multisamples, bool lastTry) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples);

    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _settings.size.x, _settings.size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // Only the last try is an error; the earlier ones fall back.
        lastTry ? LogSdlError("the window could not be created")
                : Log::Info(std::string("[Backend] no window with these settings: ") + SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        lastTry ? LogSdlError("no OpenGL 3.3 core context")
                : Log::Info(std::string("[Backend] no context with these settings: ") + SDL_GetError());
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    int samples = 0;
    // The driver may grant a different sample count from the one requested, so the real one is
    // kept.
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    _multisamples = multisamples > 0 ? samples : 0;
    return true;
}

// Takes things down in reverse order of need: audio, passes, context, window, then SDL itself.
// Each step checks and clears its own state, so this also works after a partial Init and does
// nothing more on a second call.
void SdlGlBackend::Shutdown() {
    _audio.Close();
    if (_context) {
        // The passes release GL objects, which needs their context to be current and still alive.
        SDL_GL_MakeCurrent(_window, _context);
        _ui.reset();
        _scene.reset();
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
        Device::SetUrlOpener(nullptr);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_sdlStarted) {
        SDL_Quit();
        _sdlStarted = false;
    }
}

// Drains the queue, so one call delivers all events waiting at that moment.
void SdlGlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}

void SdlGlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Input::QueueQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetMinimized(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetMinimized(false);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL made from touches are skipped even if the hint set in Init did not
        // take effect; the finger events already cover them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _pointer.MouseDown(
                ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _pointer.MouseUp(
                ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            _pointer.MouseMove(
                ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    // Finger positions are fractions of the window.
    case SDL_FINGERDOWN:
        _pointer.FingerDown(event.tfinger.fingerId, FingerToPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        _pointer.FingerMove(event.tfinger.fingerId, FingerToPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        _pointer.FingerUp(event.tfinger.fingerId, FingerToPixels(event.tfinger.x, event.tfinger.y));
        break;
    default:
        break;
    }
}

void SdlGlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Input::QueueFocusChanged(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a held press may not reach a window without focus, so the pointer state
        // is reset before the focus change is queued.
        _pointer.Reset();
        Input::QueueFocusChanged(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetMinimized(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetMinimized(false);
        // A size reported as zero while minimised was ignored, so it is read again here.
        RefreshDrawableSize();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // The one window closing is the app quitting, through the engine's quit like SDL_QUIT.
        Input::QueueQuit();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        RefreshDrawableSize();
        break;
    default:
        break;
    }
}

// Drawable pixels and window units differ on high-density displays: a window of 800 units may be
// 1600 pixels wide. Both are stored, since mouse events use units and drawing uses pixels.
void SdlGlBackend::RefreshDrawableSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    int unitsX = 0;
    int unitsY = 0;
    SDL_GetWindowSize(_window, &unitsX, &unitsY);
    if (width <= 0 || height <= 0) {
        return; // minimised windows may report nothing; keep the last good size
    }
    _drawableSize = {width, height};
    // At least 1, because ToPixels divides by these.
    _windowUnits = {std::max(unitsX, 1), std::max(unitsY, 1)};
    _gameRect = PortraitFraming::GameRect(_drawableSize);
    // The game's screen is its portrait rect, not the whole window, so the bars stay outside its
    // coordinates.
    Device::SetScreenSize(_gameRect.z, _gameRect.w);
    Camera::SetScreenSize(_gameRect.z, _gameRect.w);
}

// Gives pixels from the top-left of the game's rect. With 800 units across 1600 pixels and a rect
// starting at x 500, a click at 400 becomes 800 and then 300. A point on the left bar comes out
// negative; nothing is clamped.
glm::vec2 SdlGlBackend::ToPixels(float windowX, float windowY) const {
    const glm::vec2 scale = glm::vec2(_drawableSize) / glm::vec2(glm::max(_windowUnits, glm::ivec2(1)));
    return glm::vec2(windowX, windowY) * scale - glm::vec2(_gameRect.x, _gameRect.y);
}

// Fractions scale directly by the drawable size, so window units play no part: 0.5 of 1600 pixels
// less a rect offset of 500 is 300, matching ToPixels.
glm::vec2 SdlGlBackend::FingerToPixels(float fractionX, float fractionY) const {
    return glm::vec2(fractionX, fractionY) * glm::vec2(_drawableSize) - glm::vec2(_gameRect.x, _gameRect.y);
}

// Besides pausing the audio, the flag makes RenderFrame skip its work.
void SdlGlBackend::SetMinimized(bool minimized) {
    _minimized = minimized;
    _audio.SetPaused(minimized);
}

void SdlGlBackend::RenderFrame() {
    // Cleared before the early return, so Present and ReadPixels ignore a skipped frame.
    _frameDrawn = false;
    if (!_context || _minimized || _drawableSize.x <= 0 || _drawableSize.y <= 0) {
        return;
    }
    _stats = RenderStats{};
    // The scissor test limits glClear too; left on, it would keep the clear from reaching the
    // whole window.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _drawableSize.x, _drawableSize.y);
    glClearColor(kBarColor.x, kBarColor.y, kBarColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // GL counts rows from the bottom.
    const glm::ivec4 rect(_gameRect.x, _drawableSize.y - _gameRect.y - _gameRect.w, _gameRect.z, _gameRect.w);
    // In a window 1200 pixels high, a rect at y 100 and 900 tall starts 200 pixels above the
    // bottom. The scene relies on the depth cleared just above, and the UI follows so that it lies
    // on top.
    _scene->Draw(rect, _stats);
    _ui->Draw(rect, _stats);
    _frameDrawn = true;
}

void SdlGlBackend::Present() {
    if (_window && _frameDrawn) {
        SDL_GL_SwapWindow(_window);
    }
    // After the swap the back buffer's contents are undefined.
    _frameDrawn = false;
}

// Copies only the game's rect, without the bars. The output is emptied first, so a failed read
// leaves an empty image rather than an old one.
bool SdlGlBackend::ReadPixels(FrameImage& out) {
    out = FrameImage{};
    if (!_frameDrawn) {
        Log::Error("[Backend] no drawn frame to read; read the pixels after RenderFrame and before Present");
        return false;
    }
    const int width = _gameRect.z;
    const int height = _gameRect.w;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    // Discards errors left by earlier GL calls, so the check after the read reports on the read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Packs rows without padding, as the buffer expects. A row of 3 pixels is 12 bytes, which an
    // alignment of 8 would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(_gameRect.x, _drawableSize.y - _gameRect.y - height, width, height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bottomUp.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("[Backend] reading the frame failed with GL error " + std::to_string(error));
        return false;
    }
    // GL reads the bottom row first; images are stored top row first.
    out.width = width;
    out.height = height;
    out.rgba.resize(bottomUp.size());
    // With a height of 3, output row 0 comes from row 2 of the GL data and output row 2 from row
    // 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
    }
    return true;
}

} // namespace stopgo::platform
