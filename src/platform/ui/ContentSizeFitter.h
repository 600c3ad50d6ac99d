#pragma once

#include "platform/ui/ILayoutController.h"
#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

// Sizes its own rect to the min or preferred size its layout elements report (a group's content,
// a text's lines), per axis; the anchors stay.
class ContentSizeFitter final : public UiBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnRect() const override { return true; }

private:
    void Fit(int axis);

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace stopgo::platform
