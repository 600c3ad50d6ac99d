#include "platform/tween/TweenManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenPool.h"

namespace stopgo::platform {

void TweenManager::Tick() {
    static bool ticking = false;
    if (ticking) {
        Log::Warning("[Tween] Tick called from inside a tween callback; ignored");
        return;
    }
    struct TickScope {
        TickScope() { ticking = true; }
        ~TickScope() { ticking = false; }
    } scope;
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    auto& top = TweenPool::TopLevel();
    // Entries are read by index each time: callbacks may add tweens (and grow the list).
    const std::size_t count = top.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot* s = TweenPool::Find(top[i]);
        if (!s || s->killed || s->parent != 0) {
            continue;
        }
        if (TweenControl::TargetGone(*s)) {
            TweenControl::KillSilently(*s); // paused ones too, so none outlives its target
            continue;
        }
        if (!s->playing) {
            continue;
        }
        const float step = s->unscaled ? unscaled : scaled;
        if (step <= 0.f && s->touched) {
            continue; // nothing moves; the first step of a new tween still starts it
        }
        TweenControl::Advance(*s, s->position + step);
    }
    TweenPool::Compact();
}

std::size_t TweenManager::ActiveCount() {
    std::size_t n = 0;
    for (const TweenId id : TweenPool::TopLevel()) {
        const TweenSlot* s = TweenPool::FindActive(id);
        n += s && s->parent == 0 ? 1 : 0;
    }
    return n;
}

} // namespace stopgo::platform
