#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// Sets its canvas's scale factor: a constant, or from the screen size against a reference
// resolution (1080 x 1920 portrait by default), matching width (0), height (1) or a blend between
// them in log space, so a canvas keeps its proportions on any phone.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    glm::vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 reference) { _reference = reference; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constant; }
    void SetConstantScaleFactor(float factor) { _constant = factor; }

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactorFor(glm::vec2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 _reference{1080.f, 1920.f};
    float _match = 0.f;
    float _constant = 1.f;
};

} // namespace stopgo::platform
