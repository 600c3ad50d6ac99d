#pragma once

#include "platform/scene/Component.h"

namespace stopgo::gameplay {

// Sets the frame-rate target when created (a scene that wants a rate of its own).
class Framerate final : public platform::Component {
public:
    explicit Framerate(int targetFrameRate = 60) : _targetFrameRate(targetFrameRate) {}
    int TargetFrameRate() const { return _targetFrameRate; }

protected:
    void Awake() override;

private:
    int _targetFrameRate;
};

} // namespace stopgo::gameplay
