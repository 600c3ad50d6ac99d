#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per fixed (physics) step with the fixed step.
class IFixedUpdatable {
public:
    // Leaves UpdateManager at once, so a freed element is never called, even later in a tick.
    virtual ~IFixedUpdatable();
    virtual void OnSystemFixedUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
