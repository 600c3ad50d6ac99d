#pragma once

#include "platform/ui/Graphic.h"

#include <optional>

namespace stopgo::platform {

// A place in the UI where 3D content stands: the mesh renderers under this object (models parented
// to it, in the UI's pixel space) are drawn at this point of the canvas's drawing order, lit, with
// their own depth, clipped to the slot's rect and the masks above it, and over whatever the canvas
// drew before.
// It draws nothing itself and takes no touches. Cameras of the scene do not see the "UI" layer, so
// such content belongs on it.
class UiModelSlot final : public Graphic {
public:
    void Populate(UiDrawList& list, const UiGraphicContext& context) const override;
    // Its rect: a slot scrolled wholly out of its mask is skipped with the rest.
    std::optional<UiRect> LocalDrawBounds(const UiRect& rect) const override { return rect; }

protected:
    void Awake() override;
};

} // namespace stopgo::platform
