/*
 * Collects the children a layout group arranges, and holds the size totals and placement
 * arithmetic for derived groups. The horizontal input step refills the child list, so it must run
 * before RectChildren is read in that pass. Totals go in through SetLayoutInputForAxis and come
 * back out through the size getters, while StartOffset and SetChildAlongAxis turn the leftover
 * space into child positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

RectTransform& LayoutGroup::OwnRect() const {
    if (!_rect) {
        // Of adds a RectTransform if the object has none, so the reference returned below is
        // valid.
        _rect = Ref<RectTransform>(&RectTransform::Of(GetGameObject()));
    }
    return *_rect;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (auto* child : GetTransform().Children()) {
        auto& object = child->GetGameObject();
        if (!object.ActiveSelf()) {
            continue;
        }
        auto* rt = RectTransform::Find(object);
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) {
            _rectChildren.push_back(rt);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    // Content of 60 with padding 10 + 10 in 100 leaves 20; centred, it starts at 10 + 20 * 0.5 =
    // 20. Content that is too large gives a negative surplus and moves the start back.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

} // namespace stopgo::platform
