#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per frame, in the per-frame phase, with the frame's scaled step.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnSystemUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
