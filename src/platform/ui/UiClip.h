#pragma once

#include "platform/ui/UiRect.h"

namespace stopgo::platform {

// The screen rectangle drawing and touches are clipped to (a mask above the element), if any.
struct UiClip {
    bool enabled = false;
    UiRect rect; // screen pixels, origin bottom-left

    bool Contains(glm::vec2 p) const { return !enabled || rect.Contains(p); }
    UiClip Intersect(const UiRect& r) const { return UiClip{true, enabled ? rect.Intersect(r) : r}; }
    bool operator==(const UiClip&) const = default;
};

} // namespace stopgo::platform
