#pragma once

#include "platform/ui/UiClip.h"
#include "platform/ui/UiTexture.h"

#include <cstdint>

namespace stopgo::platform {

// A run of triangles that share a texture and a clip rect: one draw call.
struct UiDrawCommand {
    UiTexture texture;
    UiClip clip;                   // scissor rect in screen pixels when enabled
    std::uint32_t indexOffset = 0; // first index in UiDrawList::Indices()
    std::uint32_t indexCount = 0;
};

} // namespace stopgo::platform
