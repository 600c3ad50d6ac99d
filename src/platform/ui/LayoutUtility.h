#pragma once

namespace stopgo::platform {

class RectTransform;

// The sizes layout groups read from a child, combined from its layout elements (see
// ILayoutElement). Axis 0 is width, 1 height.
class LayoutUtility {
public:
    struct Sizes {
        float min = 0.f;
        float preferred = 0.f; // never below min
        float flexible = 0.f;
    };
    static Sizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether an enabled layout ignorer on the object asks to be left out.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace stopgo::platform
