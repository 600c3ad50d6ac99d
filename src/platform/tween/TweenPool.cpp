/*
 * Keeps tween records in heap slots and hands out ids made of an index and a generation. Create
 * takes a freed slot or appends one, and lists the id in topLevel; Find checks the bounds, the
 * alive flag and the generation, so an id from before a release finds nothing. A record leaves in
 * two steps: it is first marked killed, then ReleaseIfIdle resets it once nothing runs it. Compact
 * later prunes topLevel.
 */
#include "platform/tween/TweenPool.h"

#include "platform/core/StaticReset.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace stopgo::platform {

namespace {
struct PoolState {
    std::vector<std::unique_ptr<TweenSlot>> slots; // index 0 unused, so a zero id is null
    std::vector<std::uint32_t> free;
    std::vector<TweenId> topLevel;
};

PoolState& State() {
    static PoolState state;
    static StaticResetHook hook{[] { TweenPool::Clear(); }};
    return state;
}

// Back to defaults, keeping the storage of the vectors.
void ResetSlot(TweenSlot& slot) {
    auto waypoints = std::move(slot.waypoints);
    auto items = std::move(slot.items);
    auto path = std::move(slot.path);
    const std::uint32_t index = slot.index;
    // The generation skips 0 when it wraps: after 4294967295 comes 1.
    const std::uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot = TweenSlot{};
    slot.index = index;
    slot.generation = generation;
    waypoints.clear();
    items.clear();
    path.Clear();
    slot.waypoints = std::move(waypoints);
    slot.items = std::move(items);
    slot.path = std::move(path);
}

void Release(TweenSlot& slot) {
    auto& state = State();
    // Children go first, because ResetSlot clears the items that name them. Callback entries have
    // child index 0, which Find turns into null.
    for (auto& item : slot.items) {
        if (TweenSlot* child = TweenPool::Find(item.child)) {
            Release(*child);
        }
    }
    const std::uint32_t index = slot.index;
    ResetSlot(slot);
    state.free.push_back(index);
}
} // namespace

TweenId TweenPool::Create(TweenKind kind) {
    auto& state = State();
    if (state.slots.empty()) {
        state.slots.push_back(std::make_unique<TweenSlot>());
    }
    std::uint32_t index;
    if (!state.free.empty()) {
        index = state.free.back();
        state.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(state.slots.size());
        state.slots.push_back(std::make_unique<TweenSlot>());
        state.slots.back()->index = index;
    }
    TweenSlot& slot = *state.slots[index];
    slot.alive = true;
    slot.kind = kind;
    const TweenId id{index, slot.generation};
    // Listed here even if it is soon nested in a sequence; Compact drops the entry once parent is
    // set.
    state.topLevel.push_back(id);
    return id;
}

TweenSlot* TweenPool::Find(TweenId id) {
    auto& slots = State().slots;
    if (id.index == 0 || id.index >= slots.size()) {
        return nullptr;
    }
    TweenSlot& slot = *slots[id.index];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

TweenSlot* TweenPool::FindActive(TweenId id) {
    TweenSlot* slot = Find(id);
    // Tests the root, so a child of a killed sequence counts as gone too.
    return slot && !Root(*slot).killed ? slot : nullptr;
}

TweenSlot& TweenPool::At(std::uint32_t index) {
    return *State().slots[index];
}

TweenSlot& TweenPool::Root(TweenSlot& slot) {
    TweenSlot* s = &slot;
    while (s->parent != 0) {
        s = &At(s->parent);
    }
    return *s;
}

TweenId TweenPool::IdOf(const TweenSlot& slot) {
    return TweenId{slot.index, slot.generation};
}

void TweenPool::ReleaseIfIdle(TweenSlot& slot) {
    // A nested record is left alone here; it goes with its sequence through Release.
    if (slot.alive && slot.killed && slot.busy == 0 && slot.parent == 0) {
        Release(slot);
    }
}

std::vector<TweenId>& TweenPool::TopLevel() {
    return State().topLevel;
}

void TweenPool::Compact() {
    // Keeps creation order but shifts indices, so code that walks the list by index must expect it
    // to shrink.
    std::erase_if(State().topLevel, [](TweenId id) {
        const TweenSlot* slot = Find(id);
        return !slot || slot->killed || slot->parent != 0;
    });
}

void TweenPool::Clear() {
    auto& state = State();
    // Moved out first: a captured object's destructor may reach the pool while the slots go.
    auto slots = std::move(state.slots);
    state.slots.clear();
    state.free.clear();
    state.topLevel.clear();
    slots.clear();
}

} // namespace stopgo::platform
