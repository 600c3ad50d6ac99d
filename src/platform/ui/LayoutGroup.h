#pragma once

#include "platform/scene/Object.h"
#include "platform/text/TextAnchor.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/UiBehaviour.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {

class RectTransform;

// Base of the layout groups: arranges the active children (those not ignoring layout) inside its
// rect minus padding, and reports the size they need to its own parent. A child it places gets
// anchors at the top-left of the group.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

protected:
    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // Where content of that size (padding excluded) starts along axis, from the left or the top,
    // in a group of size available along that axis.
    float StartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    // 0, 0.5 or 1 along axis (0 = left / top).
    float AlignmentOnAxis(int axis) const;
    // Puts a child at pos from the left (axis 0) or top (axis 1) edge with that size, or keeping
    // its own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren; // valid during one layout pass
    mutable Ref<RectTransform> _rect;
    glm::vec2 _totalMin{0.f};
    glm::vec2 _totalPreferred{0.f};
    glm::vec2 _totalFlexible{0.f};
};

} // namespace stopgo::platform
