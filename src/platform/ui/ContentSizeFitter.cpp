/*
 * Resizes the object's own rect along one axis to the min or preferred size that LayoutUtility
 * reports for it.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

// Axis 0 is horizontal and any other value vertical; an unconstrained axis keeps its size.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    auto& rect = RectTransform::Of(GetGameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace stopgo::platform
