#pragma once

namespace stopgo::toolkit {

// Called by UpdateManager once per frame in the late phase, after all per-frame work of the frame.
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnSystemLateUpdate(float deltaTime) = 0;
};

} // namespace stopgo::toolkit
