#pragma once

namespace stopgo::platform {

// A component that sets rect sizes and positions during the layout pass, top-down: widths first
// (SetLayoutHorizontal over the whole tree), then heights, so heights may depend on final widths.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of its own rect (size fitters) run before those of the children (groups).
    virtual bool ControlsOwnRect() const { return false; }
};

} // namespace stopgo::platform
