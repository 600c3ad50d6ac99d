#pragma once

#include "platform/scene/Component.h"

namespace stopgo::ui {

// Turns its object about the screen axis by real time, so a "please wait" spinner keeps turning
// while the game's time scale is 0.
class UnscaledSpinner final : public platform::Component {
public:
    explicit UnscaledSpinner(float degreesPerSecond = -270.f) : _degreesPerSecond(degreesPerSecond) {}

protected:
    void Update() override;

private:
    float _degreesPerSecond;
    float _angle = 0.f;
};

} // namespace stopgo::ui
