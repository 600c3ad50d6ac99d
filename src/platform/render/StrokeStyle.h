#pragma once

#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"

#include <glm/glm.hpp>

#include <utility>

namespace stopgo::platform {

// Width and colour along a drawn line or trail, t running 0 at its start (a trail's head, at the
// object) to 1 at its end.
class StrokeStyle {
public:
    StrokeStyle();

    const Curve& WidthCurve() const { return _width; }
    void SetWidthCurve(Curve curve) { _width = std::move(curve); }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float m) { _widthMultiplier = m; }
    // A straight width ramp from start to end (multiplier 1).
    void SetWidths(float start, float end);

    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }
    void SetColors(glm::vec4 start, glm::vec4 end) { _gradient = Gradient::TwoColors(start, end); }

    float WidthAt(float t) const { return _width.Evaluate(t) * _widthMultiplier; }
    glm::vec4 ColorAt(float t) const { return _gradient.Evaluate(t); }

private:
    Curve _width;
    float _widthMultiplier = 1.f;
    Gradient _gradient;
};

} // namespace stopgo::platform
