#pragma once

#include "platform/backend/IBackend.h"

#include <cstdint>

namespace stopgo::platform {

// The headless backend: no window, no sound, no pictures; the same frame loop as the window, so
// tests, benchmarks and the headless runner step the real game.
class NullBackend final : public IBackend {
public:
    explicit NullBackend(glm::ivec2 screenSize = kDefaultWindowSize);

    bool Init() override;
    void PollEvents() override {}
    void RenderFrame() override { ++_framesRendered; }
    void Present() override {}

    bool IsHeadless() const override { return true; }
    glm::ivec2 WindowSize() const override { return _size; }
    bool IsMinimized() const override { return false; }
    bool ReadPixels(FrameImage& out) override;

    // How many frames reached the Render phase.
    std::int64_t FramesRendered() const { return _framesRendered; }

private:
    glm::ivec2 _size;
    std::int64_t _framesRendered = 0;
};

} // namespace stopgo::platform
