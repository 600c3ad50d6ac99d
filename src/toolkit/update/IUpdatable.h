#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per frame, in the per-frame phase, with the frame's scaled step.
class IUpdatable {
public:
    // Leaves UpdateManager at once, so a freed element is never called, even later in a tick.
    virtual ~IUpdatable();
    virtual void OnSystemUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
