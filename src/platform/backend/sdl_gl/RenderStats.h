#pragma once

#include <cstdint>

namespace stopgo::platform {

// What the last drawn frame cost the GPU side: draw calls issued and triangles submitted.
struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
};

} // namespace stopgo::platform
