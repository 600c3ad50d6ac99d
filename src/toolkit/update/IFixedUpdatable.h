#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per fixed (physics) step with the fixed step.
class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnSystemFixedUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
