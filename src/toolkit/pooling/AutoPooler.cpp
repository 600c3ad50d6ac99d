/*
 * Periodically gives finished elements back to their pools. FixedUpdate accumulates fixed-step
 * time while sweeping is on, and Sweep gathers the in-use elements that report IsAvailable, then
 * decommissions them.
 */
#include "toolkit/pooling/AutoPooler.h"

#include "platform/core/Time.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::toolkit {

void AutoPooler::AfterAwake() {
    // Replaces the base version without calling it, so this pooler does not register as the
    // generic one.
    PoolingExt::SetAutoPooler(this);
}

void AutoPooler::OnInstantiatePostProcess(IGenericPoolElement& element) {
    element.SetUsesAutoPool(true);
}

void AutoPooler::FixedUpdate() {
    if (!_sweeping) {
        return;
    }
    _timer += platform::Time::FixedDeltaTime();
    if (_timer >= MoveBackToPoolEachX) {
        Sweep();
        // Restarts from zero, so time beyond the interval is not carried into the next one.
        _timer = 0.f;
    }
}

void AutoPooler::Sweep() {
    // Collect first: decommissioning changes the pools' lists.
    for (const auto& [id, pool] : Library()) {
        for (IGenericPoolElement* element : pool->InUseElements()) {
            if (element->IsAvailable()) {
                _cache.push_back(element);
            }
        }
    }
    for (IGenericPoolElement* element : _cache) {
        element->Decommission();
    }
    // Emptied after each sweep so that no element pointer is kept until the next one.
    _cache.clear();
}

} // namespace stopgo::toolkit
