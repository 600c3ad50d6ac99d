#pragma once

#include "platform/core/StaticReset.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace stopgo::gameplay {

// The class-level lists behind the level's registries: every registered object of one kind, and
// those a restart must bring back, each at most once and in the order they came. Weak references, so
// an object destroyed with its level is skipped. One set of lists per T, reset with the static state.
template <class T> class LevelRegistry {
public:
    using List = std::vector<platform::Ref<T>>;

    static const List& All() { return State().all; }
    static const List& Hidden() { return State().hidden; }
    static void Add(T& object) { AddOnce(State().all, object); }
    static void Remove(T& object) {
        auto& all = State().all;
        if (auto it = std::find(all.begin(), all.end(), platform::Ref<T>(&object)); it != all.end()) {
            all.erase(it);
        }
    }
    static void MarkHidden(T& object) { AddOnce(State().hidden, object); }

    // fn on every live hidden object in order, after the list was emptied: an object that hides
    // again from fn lands in the next restart's list.
    template <class F> static void RestoreHidden(F&& fn) {
        List hidden = std::move(State().hidden);
        State().hidden.clear();
        for (const auto& ref : hidden) {
            if (T* object = ref.Get()) {
                fn(*object);
            }
        }
    }
    // fn on every live registered object in order; fn may register or remove objects meanwhile
    // (those added are reached too).
    template <class F> static void ForEach(F&& fn) {
        for (std::size_t i = 0; i < State().all.size(); ++i) {
            const platform::Ref<T> ref = State().all[i];
            if (T* object = ref.Get()) {
                fn(*object);
            }
        }
    }
    static void Clear() {
        State().all.clear();
        State().hidden.clear();
    }

private:
    struct Lists {
        List all;
        List hidden;
    };
    static Lists& State() {
        static Lists lists;
        static platform::StaticResetHook reset{[] { lists = Lists{}; }};
        return lists;
    }
    static void AddOnce(List& list, T& object) {
        const platform::Ref<T> ref(&object);
        if (std::find(list.begin(), list.end(), ref) == list.end()) {
            list.push_back(ref);
        }
    }
};

} // namespace stopgo::gameplay
