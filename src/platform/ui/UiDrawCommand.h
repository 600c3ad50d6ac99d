#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiTexture.h"

#include <cstdint>

namespace stopgo::platform {

// A run of triangles that share a texture and a clip rect: one draw call. Or, with a model set and
// no triangles, the 3D content of a UiModelSlot, drawn at that point of the list.
struct UiDrawCommand {
    UiTexture texture;
    UiClip clip;                   // scissor rect in screen pixels when enabled
    std::uint32_t indexOffset = 0; // first index in UiDrawList::Indices()
    std::uint32_t indexCount = 0;
    ObjectId model{}; // the UiModelSlot; may be gone by the time the list is drawn

    bool IsModel() const { return !(model == ObjectId{}); }
};

} // namespace stopgo::platform
