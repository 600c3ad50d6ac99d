#pragma once

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

// Overrides the sizes an element reports to its layout group (values below zero leave them to the
// element's other components), or takes it out of the group's layout.
class LayoutElement final : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignore; }
    void SetIgnoreLayout(bool on) { _ignore = on; }

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _priority; }

    void SetMinWidth(float v) { _minWidth = v; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    void SetMinHeight(float v) { _minHeight = v; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    void SetLayoutPriority(int p) { _priority = p; }

private:
    bool _ignore = false;
    float _minWidth = -1.f;
    float _preferredWidth = -1.f;
    float _flexibleWidth = -1.f;
    float _minHeight = -1.f;
    float _preferredHeight = -1.f;
    float _flexibleHeight = -1.f;
    int _priority = 1;
};

} // namespace stopgo::platform
