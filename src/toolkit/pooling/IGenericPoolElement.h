#pragma once

#include <cstdint>

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::toolkit {

// A pooled scene object. Every implementer gives itself back through PoolingExt::ReturnToPool when
// decommissioned and calls PoolingExt::RemoveFromPool when its object is destroyed (GenericPoolElement
// does both).
class IGenericPoolElement {
public:
    virtual ~IGenericPoolElement() = default;

    // The id of the pool that owns the element (0: none yet). Pool ids are never reused in a process.
    virtual std::uint64_t PoolRef() const = 0;
    virtual void SetPoolRef(std::uint64_t pool) = 0;
    // The element may go back to its pool now (its effect has finished); read by the auto pooler.
    virtual bool IsAvailable() const = 0;
    // Taken and in use.
    virtual bool IsCommissioned() const = 0;
    virtual void SetIsCommissioned(bool commissioned) = 0;
    virtual bool UsesAutoPool() const = 0;
    virtual void SetUsesAutoPool(bool uses) = 0;
    // Called right after the element is taken.
    virtual void Commission() = 0;
    // Ends the element's use and gives it back to its pool.
    virtual void Decommission() = 0;

    virtual platform::GameObject& ElementObject() const = 0;
    virtual platform::Transform& ElementTransform() const = 0;
};

} // namespace stopgo::toolkit
