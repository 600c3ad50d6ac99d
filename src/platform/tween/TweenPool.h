#pragma once

#include "platform/tween/TweenId.h"
#include "platform/tween/TweenSlot.h"

#include <cstddef>
#include <vector>

namespace stopgo::platform {

// Owns every tween record (internal to the tween library). Records are reused: a released slot keeps
// its vectors' storage and gets a new generation, so old handles read it as gone. Slots never move,
// so a record stays valid while callbacks create more tweens.
class TweenPool {
public:
    static TweenId Create(TweenKind kind);
    // The live record of id (killed ones included until released), or null.
    static TweenSlot* Find(TweenId id);
    // As Find, but null once killed: what a handle sees.
    static TweenSlot* FindActive(TweenId id);
    static TweenSlot& At(std::uint32_t index);
    static TweenSlot& Root(TweenSlot& slot);
    static TweenId IdOf(const TweenSlot& slot);

    // Returns the slot (and its sequence children) to the pool once no update of it is running.
    static void ReleaseIfIdle(TweenSlot& slot);

    // Top-level tweens in creation order; entries of released or nested tweens linger until Compact.
    static std::vector<TweenId>& TopLevel();
    static void Compact();

    // Drops everything without callbacks (the static-state reset).
    static void Clear();
};

// Marks a record busy for the scope, so killing it from its own callbacks defers the release.
class TweenBusyScope {
public:
    explicit TweenBusyScope(TweenSlot& slot) : _slot(slot) { ++_slot.busy; }
    ~TweenBusyScope() {
        --_slot.busy;
        TweenPool::ReleaseIfIdle(_slot);
    }
    TweenBusyScope(const TweenBusyScope&) = delete;
    TweenBusyScope& operator=(const TweenBusyScope&) = delete;

private:
    TweenSlot& _slot;
};

} // namespace stopgo::platform
