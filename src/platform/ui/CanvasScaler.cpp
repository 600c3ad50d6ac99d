/*
 * Turns a screen size into pixels per canvas unit, blending the width and height ratios as powers
 * of two.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.f, 1.f);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize || _reference.x <= 0.f || _reference.y <= 0.f ||
        screenSize.x <= 0.f || screenSize.y <= 0.f) {
        return _mode == ScaleMode::ConstantPixelSize && _constant > 0.f ? _constant : 1.f;
    }
    const float logWidth = std::log2(screenSize.x / _reference.x);
    const float logHeight = std::log2(screenSize.y / _reference.y);
    // Ratios 2 and 0.5 have logs 1 and -1, so a match of 0.5 gives exp2(0) = 1, where a plain
    // average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

} // namespace stopgo::platform
