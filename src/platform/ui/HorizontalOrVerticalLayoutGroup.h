#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"

#include <array>
#include <vector>

namespace stopgo::platform {

// Children in a row or a column with spacing. Along the main axis each child gets its size between
// min and preferred as room allows, plus a share of what is left by flexible size; across it, the
// inner size clamped to its min and preferred (or all of it when flexible). Without size control a
// child keeps its size and is only placed; force-expand gives every child a flexible size of 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool on) { _controlWidth = on; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool on) { _controlHeight = on; }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool on) { _expandWidth = on; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool on) { _expandHeight = on; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    LayoutUtility::Sizes ChildSizes(const RectTransform& child, int axis) const;

    bool _vertical;
    float _spacing = 0.f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = true;
    bool _expandHeight = true;
    std::array<std::vector<LayoutUtility::Sizes>, 2> _childSizes; // per axis, from the Calculate step
};

} // namespace stopgo::platform
