/*
 * Shares out a row's or column's room among its children, using the same two routines for both
 * axes. CalcAlongAxis collects each child's sizes into a cache and reports the totals;
 * SetChildrenAlongAxis later reads that cache and those totals to place the children. For each
 * axis the Calculate step must therefore run before the SetLayout step, over the same children.
 * Whether an axis is the main one or the one across it is decided from the group's direction on
 * each call.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace stopgo::platform {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    LayoutUtility::Sizes sizes;
    if (control) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // A child whose size is not controlled reports its own size as both min and preferred, so
        // it is never squeezed in the totals.
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    if (expand) {
        // Raises the flexible size to at least 1 and leaves a larger one as it is.
        sizes.flexible = std::max(sizes.flexible, 1.f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.f;
    // True for the width of a column and the height of a row, false along the direction in which
    // children follow each other.
    const bool acrossAxis = _vertical != (axis == 1);
    auto& cache = _childSizes[axis];
    cache.clear();
    for (const auto* child : RectChildren()) {
        const auto sizes = ChildSizes(*child, axis);
        cache.push_back(sizes);
        const float min = sizes.min;
        const float preferred = sizes.preferred;
        const float flexible = sizes.flexible;
        if (acrossAxis) {
            // Across the axis children lie side by side, so the largest one decides; along it
            // their sizes add up.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, and the last one has no neighbour: three children
    // of 50 with spacing 10 and padding 20 total 190. An empty group added none.
    if (!acrossAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    // The sizes the children reported in this pass's Calculate step, one per child.
    const auto& sizes = _childSizes[axis];
    // The cache is indexed by child position below, so a different count would pair children with
    // wrong sizes or read past its end.
    if (sizes.size() != RectChildren().size()) {
        return;
    }
    const float size = OwnRect().Size()[axis];
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossAxis = _vertical != (axis == 1);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();

    if (acrossAxis) {
        const float inner = size - padding;
        for (std::size_t i = 0; i < RectChildren().size(); ++i) {
            auto* child = RectChildren()[i];
            const auto [min, preferred, flexible] = sizes[i];
            // With size 200 and padding 20 the inner size is 180: a child with min 50 and
            // preferred 120 gets 120, or 180 when flexible. The inner max keeps the upper bound
            // from falling below min, and a min larger than the inner size wins, so the child
            // overflows.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.f ? size : preferred));
            const float start = StartOffset(axis, required, size);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 100 in a slot of 120 at
                // alignment 0.5 moves by 10.
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.f) {
        // Spare room either shifts the whole run by the alignment or, if anything is flexible, is
        // shared out: 100 spare over a total of 2 gives 50 per unit of flexible size.
        if (TotalFlexible(axis) == 0.f) {
            pos = StartOffset(axis, TotalPreferred(axis) - padding, size);
        } else {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.f;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        // Between the totals all children grow at the same rate: min 200, preferred 300 and size
        // 250 give 0.5, halfway for each. The check above avoids dividing by zero.
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.f, 1.f);
    }
    for (std::size_t i = 0; i < RectChildren().size(); ++i) {
        auto* child = RectChildren()[i];
        const auto [min, preferred, flexible] = sizes[i];
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->SizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // spread.
        pos += childSize + _spacing;
    }
}

} // namespace stopgo::platform
