#pragma once

#include "platform/backend/FrameImage.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// What a platform implements to run the game: events in, pictures out. A backend only reads the
// scene; it never holds game state, so the same game runs headless and in a window.
//
// A frame, as the runner drives it: PollEvents, Engine::Step (whose Render phase calls RenderFrame),
// then ReadPixels if a screenshot is wanted, then Present.
class IBackend {
public:
    // The portrait phone window the game is laid out for.
    static constexpr glm::ivec2 kDefaultWindowSize{540, 960};

    virtual ~IBackend() = default;

    // Opens the window and device; false (with an error logged) when that is impossible, and the
    // caller may fall back to the null backend. Also tells Device the screen size.
    virtual bool Init() = 0;
    // Queues what happened since the last call into Input, in order: pointer (mouse or first
    // finger, in pixels, origin top-left), focus changes, quit.
    virtual void PollEvents() = 0;
    // Draws the current scene into the frame being built.
    virtual void RenderFrame() = 0;
    // Shows the drawn frame (waits for vsync when the display has it).
    virtual void Present() = 0;

    virtual bool IsHeadless() const = 0;
    // The drawable area in pixels: the space pointer positions are in.
    virtual glm::ivec2 WindowSize() const = 0;
    // True while the window is minimised; the runner pauses the game and skips frames meanwhile.
    virtual bool IsMinimized() const = 0;
    // Copies the frame drawn by the last RenderFrame (call before Present); false when there is
    // no picture (headless) or it could not be read.
    virtual bool ReadPixels(FrameImage& out) = 0;
};

} // namespace stopgo::platform
