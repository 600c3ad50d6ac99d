#include "platform/rx/FrameStreams.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>

namespace stopgo::platform {

namespace {

enum class Kind : std::uint8_t { EveryUpdate, Timer, Interval };

struct Entry {
    std::function<void()> fn;
    std::uint64_t id;
    Kind kind;
    TimeBase base;
    double period;
    double due; // on the clock of `base`; unused for EveryUpdate
    bool alive;
};

struct State {
    // A deque keeps entries in place while a callback subscribes (the running std::function must not move).
    std::deque<Entry> entries;
    std::uint64_t nextId = 0;
    bool ticking = false;
    bool dirty = false;

    void Compact() {
        std::erase_if(entries, [](const Entry& e) { return !e.alive; });
        dirty = false;
    }
    void Remove(std::uint64_t id) {
        for (auto& e : entries) {
            if (e.id == id && e.alive) {
                e.alive = false;
                dirty = true;
                break;
            }
        }
        if (!ticking) {
            Compact();
        }
    }
};

// Shared so subscriptions can outlive a reset (or the process-exit teardown) and then do nothing.
std::shared_ptr<State>& StatePtr() {
    static std::shared_ptr<State> state = std::make_shared<State>();
    static StaticResetHook hook{[] { StatePtr() = std::make_shared<State>(); }};
    return state;
}

// Due times sit on Time's clocks (the running sums of DeltaTime and UnscaledDeltaTime), so a timer
// made halfway through a frame does not count the step that had already passed.
double Now(TimeBase base) {
    return base == TimeBase::Scaled ? Time::TimeSinceStart() : Time::UnscaledTimeSinceStart();
}

Subscription Add(Kind kind, double period, std::function<void()> fn, TimeBase base) {
    auto& state = StatePtr();
    const auto id = ++state->nextId;
    period = std::max(0.0, period);
    state->entries.push_back(Entry{std::move(fn), id, kind, base, period, Now(base) + period, true});
    std::weak_ptr<State> weak = state;
    return Subscription([weak, id] {
        if (auto s = weak.lock()) {
            s->Remove(id);
        }
    });
}

// Whether entry `e` runs this frame; advances an interval's next due time.
bool IsDue(Entry& e) {
    if (e.kind == Kind::EveryUpdate) {
        return true;
    }
    const double now = Now(e.base);
    if (now < e.due) {
        return false;
    }
    if (e.kind == Kind::Timer) {
        e.alive = false;
    } else {
        // Keeps the cadence; after a stall past the next period it restarts from now instead of
        // firing every frame to catch up.
        e.due += e.period;
        if (e.due <= now) {
            e.due = now + e.period;
        }
    }
    return true;
}

} // namespace

Subscription FrameStreams::EveryUpdate(std::function<void()> fn) {
    return Add(Kind::EveryUpdate, 0.0, std::move(fn), TimeBase::Unscaled);
}

Subscription FrameStreams::Timer(float seconds, std::function<void()> fn, TimeBase base) {
    return Add(Kind::Timer, seconds, std::move(fn), base);
}

Subscription FrameStreams::Interval(float seconds, std::function<void()> fn, TimeBase base) {
    return Add(Kind::Interval, seconds, std::move(fn), base);
}

void FrameStreams::Tick() {
    // Held locally: a callback may reset the class-level state while it runs.
    auto state = StatePtr();
    if (state->ticking) {
        Log::Error("[FrameStreams] Tick called from inside a frame-stream callback; ignored");
        return;
    }
    state->ticking = true;
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& e = state->entries[i];
        if (!e.alive || !IsDue(e)) {
            continue;
        }
        if (!e.alive) {
            state->dirty = true; // a timer that has fired
        }
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("[FrameStreams] a callback threw: ") + ex.what());
            e.alive = false;
            state->dirty = true;
        } catch (...) {
            Log::Error("[FrameStreams] a callback threw an unknown exception");
            e.alive = false;
            state->dirty = true;
        }
    }
    state->ticking = false;
    if (state->dirty) {
        state->Compact();
    }
}

std::size_t FrameStreams::ActiveCount() {
    const auto& entries = StatePtr()->entries;
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.alive; }));
}

} // namespace stopgo::platform
