#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per frame in the late phase, after all per-frame work of the frame.
class ILateUpdatable {
public:
    // Leaves UpdateManager at once, so a freed element is never called, even later in a tick.
    virtual ~ILateUpdatable();
    virtual void OnSystemLateUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
