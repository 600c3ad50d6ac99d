#pragma once

#include "platform/scene/Component.h"
#include "toolkit/pooling/IGenericPoolElement.h"

#include <cstdint>

namespace stopgo::toolkit {

// The pool-element bookkeeping most pooled components share: the three state fields, the object
// accessors, and leaving the pool when the object is destroyed. Subclasses implement Commission,
// Decommission (ending with PoolingExt::ReturnToPool) and, for auto-pooled ones, IsAvailable.
class GenericPoolElement : public platform::Component, public IGenericPoolElement {
public:
    std::uint64_t PoolRef() const override { return _poolRef; }
    void SetPoolRef(std::uint64_t pool) override { _poolRef = pool; }
    bool IsAvailable() const override { return false; }
    bool IsCommissioned() const override { return _isCommissioned; }
    void SetIsCommissioned(bool commissioned) override { _isCommissioned = commissioned; }
    bool UsesAutoPool() const override { return _usesAutoPool; }
    void SetUsesAutoPool(bool uses) override { _usesAutoPool = uses; }

    platform::GameObject& ElementObject() const override { return GetGameObject(); }
    platform::Transform& ElementTransform() const override { return GetTransform(); }

protected:
    // Subclasses that override it call this too.
    void OnDestroy() override;

private:
    std::uint64_t _poolRef = 0;
    bool _isCommissioned = false;
    bool _usesAutoPool = false;
};

} // namespace stopgo::toolkit
