#pragma once

namespace stopgo::platform {

// What a UI element tells the layout groups about its size. Values below zero mean "no opinion";
// among the elements of one object the highest LayoutPriority with an opinion wins, ties take the
// largest value. The Calculate calls run bottom-up before a group reads its children.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.f; }
    virtual float PreferredWidth() const { return -1.f; }
    virtual float FlexibleWidth() const { return -1.f; }
    virtual float MinHeight() const { return -1.f; }
    virtual float PreferredHeight() const { return -1.f; }
    virtual float FlexibleHeight() const { return -1.f; }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace stopgo::platform
