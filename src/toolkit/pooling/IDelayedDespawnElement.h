#pragma once

namespace stopgo::toolkit {

// A pooled element that finishes after its owner lets it go (a particle effect that fades out).
class IDelayedDespawnElement {
public:
    virtual ~IDelayedDespawnElement() = default;
    virtual void Detach() = 0;
    virtual void DelayedDecommission() = 0;
};

} // namespace stopgo::toolkit
