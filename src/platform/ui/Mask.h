#pragma once

#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

// Clips its descendants to its rect like RectMask2D (a rectangle, not the graphic's shape) and can
// hide its own graphic while that still takes touches (a scroll view's viewport).
class Mask final : public UiBehaviour {
public:
    bool ShowMaskGraphic() const { return _showGraphic; }
    void SetShowMaskGraphic(bool on) { _showGraphic = on; }

private:
    bool _showGraphic = true;
};

} // namespace stopgo::platform
