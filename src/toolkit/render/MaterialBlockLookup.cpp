/*
 * Collects property changes per renderer and hands them over in one pass. A setter finds or
 * creates the renderer's entry, writes into its block and queues its key; Apply, run by the hook
 * from Init, walks the queue and empties it. The pending flag, not the presence of a key in the
 * queue, decides whether a block is handed over. Entries outlive the pass, so a later change is
 * sent along with the earlier values.
 */
#include "toolkit/render/MaterialBlockLookup.h"

#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace stopgo::toolkit {

namespace {

struct Entry {
    platform::Ref<platform::Renderer> renderer;
    platform::MaterialPropertyBlock block;
    bool pending = false; // queued for the next pass
};

constexpr std::size_t kFirstSweep = 64;

struct State {
    // Keyed by id and generation: a slot reused by a new renderer is a new key.
    std::unordered_map<std::uint64_t, Entry> lookup;
    // Holds keys rather than pointers, since an entry may be swept while its key still waits here.
    std::vector<std::uint64_t> insertQueue;
    // Blocks of destroyed renderers that were never queued again are swept when the lookup has
    // doubled since the last sweep, so a long run does not keep every renderer it ever tinted.
    std::size_t sweepAt = kFirstSweep;
    platform::Subscription hook;
};

State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] {
        state.lookup.clear();
        state.insertQueue.clear();
        state.sweepAt = kFirstSweep;
        // Drops the per-frame pass too, so Init has to run again after a static reset.
        state.hook.Dispose();
    }};
    return state;
}

std::uint64_t Key(platform::ObjectId id) {
    // The index goes above the low 32 bits and the generation into them: index 3 with generation 2
    // gives 12884901890.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

void SweepDestroyed(State& s) {
    std::erase_if(s.lookup, [](const auto& item) { return !item.second.renderer; });
    // If 54 entries survive, the next sweep waits for 108; if 20 survive, the minimum of 64
    // applies.
    s.sweepAt = std::max(kFirstSweep, 2 * s.lookup.size());
}

Entry& EntryFor(platform::Renderer& renderer) {
    auto& s = GetState();
    const std::uint64_t key = Key(renderer.Id());
    if (const auto it = s.lookup.find(key); it != s.lookup.end()) {
        return it->second;
    }
    // Sweeps before inserting, because a new entry has an empty reference until it is assigned
    // below and would count as destroyed.
    if (s.lookup.size() >= s.sweepAt) {
        SweepDestroyed(s);
    }
    Entry& entry = s.lookup[key];
    entry.renderer = platform::Ref<platform::Renderer>(&renderer);
    return entry;
}

void Queue(platform::Renderer& renderer, Entry& entry) {
    // Several changes in a frame queue one key. After a reset the old key stays queued, so another
    // change adds it twice; Apply clears the flag at the first and skips the second.
    if (!entry.pending) {
        entry.pending = true;
        GetState().insertQueue.push_back(Key(renderer.Id()));
    }
}

} // namespace

void MaterialBlockLookup::Init(platform::Engine& engine) {
    GetState().hook = engine.AddHook(platform::EnginePhase::UI, [] { Apply(); });
}

void MaterialBlockLookup::SetColor(platform::Renderer* renderer, platform::PropertyId id, glm::vec4 color) {
    if (!renderer) {
        return;
    }
    Entry& entry = EntryFor(*renderer);
    entry.block.SetColor(id, color);
    Queue(*renderer, entry);
}

void MaterialBlockLookup::SetColor(std::span<platform::Renderer* const> renderers, platform::PropertyId id,
                                   glm::vec4 color) {
    for (auto* renderer : renderers) {
        SetColor(renderer, id, color);
    }
}

void MaterialBlockLookup::SetFloat(platform::Renderer* renderer, platform::PropertyId id, float value) {
    if (!renderer) {
        return;
    }
    Entry& entry = EntryFor(*renderer);
    entry.block.SetFloat(id, value);
    Queue(*renderer, entry);
}

void MaterialBlockLookup::SetFloat(std::span<platform::Renderer* const> renderers, platform::PropertyId id,
                                   float value) {
    for (auto* renderer : renderers) {
        SetFloat(renderer, id, value);
    }
}

void MaterialBlockLookup::ResetBlock(std::span<platform::Renderer* const> renderers) {
    auto& s = GetState();
    for (auto* renderer : renderers) {
        if (!renderer) {
            continue;
        }
        renderer->ClearOverrides();
        // A change queued earlier in the frame would otherwise put the overrides straight back.
        if (const auto it = s.lookup.find(Key(renderer->Id())); it != s.lookup.end()) {
            it->second.pending = false;
        }
    }
}

void MaterialBlockLookup::Apply() {
    auto& s = GetState();
    for (const std::uint64_t key : s.insertQueue) {
        const auto it = s.lookup.find(key);
        if (it == s.lookup.end() || !it->second.pending) {
            continue; // swept, or reset after it was queued
        }
        if (auto* renderer = it->second.renderer.Get()) {
            it->second.pending = false;
            renderer->SetPropertyBlock(it->second.block);
        } else {
            // The loop walks the queue, not the map, so erasing here does not disturb it, and a
            // repeated key just finds no entry.
            s.lookup.erase(it);
        }
    }
    // Clearing keeps the vector's capacity, so later frames can queue without growing it again.
    s.insertQueue.clear();
}

std::size_t MaterialBlockLookup::PendingCount() {
    const auto& s = GetState();
    // Counts flags because the queue can contain reset or repeated keys.
    return static_cast<std::size_t>(std::count_if(s.lookup.begin(), s.lookup.end(),
                                                  [](const auto& item) { return item.second.pending; }));
}

std::size_t MaterialBlockLookup::KeptCount() {
    return GetState().lookup.size();
}

} // namespace stopgo::toolkit
