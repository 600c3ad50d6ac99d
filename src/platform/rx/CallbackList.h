#pragma once

#include "platform/rx/Subscription.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace stopgo::platform {

// The one delivery core behind signals, class-level events and subjects: synchronous, in subscription
// order. Re-entrancy rules: a callback added during Invoke is first called by the next Invoke; one
// disposed during Invoke is not called afterwards in it; dead entries are compacted when the
// outermost Invoke ends. No per-invoke copy of the list (entries live in a deque, whose growth
// keeps references valid while a callback runs).
template <class... Args> class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : _state(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Adds a callback; the returned subscription removes it when disposed.
    [[nodiscard]] Subscription Add(Callback fn) {
        const auto id = ++_state->nextId;
        _state->entries.push_back(Entry{std::move(fn), id, true});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    template <class... A> void Invoke(A&&... args) {
        // Keep the state alive even if a callback destroys the list's owner mid-invoke.
        auto state = _state;
        // Lowers the depth even when a callback throws, so the list still compacts afterwards.
        struct DepthGuard {
            State& s;
            explicit DepthGuard(State& state) : s(state) { ++s.depth; }
            ~DepthGuard() {
                if (--s.depth == 0 && s.dirty) {
                    s.Compact();
                }
            }
        } guard(*state);
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            auto& entry = state->entries[i];
            if (entry.alive) {
                entry.fn(args...);
            }
        }
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _state->entries) {
            n += e.alive ? 1 : 0;
        }
        return n;
    }

    void Clear() {
        for (auto& e : _state->entries) {
            e.alive = false;
        }
        _state->dirty = true;
        if (_state->depth == 0) {
            _state->Compact();
        }
    }

private:
    struct Entry {
        Callback fn;
        std::uint64_t id;
        bool alive;
    };
    struct State {
        std::deque<Entry> entries;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;

        void Remove(std::uint64_t id) {
            for (auto& e : entries) {
                if (e.id == id && e.alive) {
                    e.alive = false;
                    // The callback may be the one running now: release it only when nothing fires.
                    dirty = true;
                    break;
                }
            }
            if (depth == 0) {
                Compact();
            }
        }
        // In place: a disposal outside a fire allocates nothing.
        void Compact() {
            auto kept = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->alive) {
                    if (kept != it) {
                        *kept = std::move(*it);
                    }
                    ++kept;
                }
            }
            entries.erase(kept, entries.end());
            dirty = false;
        }
    };

    std::shared_ptr<State> _state;
};

} // namespace stopgo::platform
