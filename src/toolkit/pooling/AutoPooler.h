#pragma once

#include "toolkit/pooling/GenericPooler.h"

#include <vector>

namespace stopgo::toolkit {

// A pooler whose elements may also come back on their own: every MoveBackToPoolEachX seconds of
// fixed-step time it decommissions the in-use elements that report IsAvailable. The sweep starts
// with the component and ends for good once it is disabled or deactivated.
class AutoPooler final : public GenericPooler {
public:
    float MoveBackToPoolEachX = 5.f;

protected:
    void AfterAwake() override;
    void OnInstantiatePostProcess(IGenericPoolElement& element) override;
    void Start() override { _sweeping = true; }
    void FixedUpdate() override;
    void OnDisable() override { _sweeping = false; }

private:
    void Sweep();

    float _timer = 0.f;
    bool _sweeping = false;
    std::vector<IGenericPoolElement*> _cache;
};

} // namespace stopgo::toolkit
