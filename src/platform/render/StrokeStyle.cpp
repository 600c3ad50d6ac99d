/*
 * Gives a stroke its starting width and its straight width ramp.
 */
#include "platform/render/StrokeStyle.h"

namespace stopgo::platform {

StrokeStyle::StrokeStyle() : _width(Curve::Constant(1.f)) {}

void StrokeStyle::SetWidths(float start, float end) {
    _width = Curve::Linear(0.f, start, 1.f, end);
    // WidthAt multiplies by this, so an older multiplier would scale the new ramp.
    _widthMultiplier = 1.f;
}

} // namespace stopgo::platform
