#include "platform/routine/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineRoot.h"

#include <algorithm>
#include <deque>
#include <string>

namespace stopgo::platform {

namespace {
struct SchedulerState {
    std::deque<RoutineRoot> slots; // deque: frames keep pointers to their root
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> active; // in start order
    int tickDepth = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

void DestroyFrames(RoutineRoot& root) {
    if (root.top) {
        root.top.destroy();
    }
    root.top = nullptr;
    root.leaf = nullptr;
    root.done = true;
}

void LogFailure(const RoutineRoot& root, const std::exception_ptr& error) {
    const std::string owner =
        root.runner ? root.runner->OwnerName() : std::string("a destroyed owner's routine");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("[Routine] " + owner + ": unhandled exception: " + e.what());
    } catch (...) {
        Log::Error("[Routine] " + owner + ": unhandled exception");
    }
}

// Ends a root whose body finished or threw; returns true when it has ended.
bool SettleAfterResume(RoutineRoot& root) {
    if (root.done) {
        if (root.top && root.top.promise().error) {
            LogFailure(root, root.top.promise().error);
        }
        DestroyFrames(root);
        return true;
    }
    if (root.stopped) {
        DestroyFrames(root);
        return true;
    }
    return false;
}

void ReleaseSlot(std::uint32_t index) {
    auto& s = State();
    auto& root = s.slots[index];
    root.inUse = false;
    root.runner = nullptr;
    ++root.generation;
    s.freeSlots.push_back(index);
}

void Collect() {
    auto& s = State();
    if (s.tickDepth > 0) {
        return;
    }
    auto& active = s.active;
    auto kept = active.begin();
    for (auto it = active.begin(); it != active.end(); ++it) {
        if (s.slots[*it].done) {
            ReleaseSlot(*it);
        } else {
            *kept++ = *it;
        }
    }
    active.erase(kept, active.end());
}

RoutineRoot* Find(RoutineHandle handle) {
    auto& s = State();
    if (!handle || handle.index >= s.slots.size()) {
        return nullptr;
    }
    auto& root = s.slots[handle.index];
    if (!root.inUse || root.generation != handle.generation) {
        return nullptr;
    }
    return &root;
}

// Timed waits end on the frame that reaches their time; the tolerance keeps the float sum of
// frame steps (15 x 1/60 is a hair short of 0.25) from costing a whole extra frame.
constexpr float kWaitTolerance = 1e-4f;

bool WaitIsOver(Routine::promise_type& promise) {
    switch (promise.wait) {
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::ScaledSeconds:
        promise.remaining -= Time::DeltaTime();
        return promise.remaining <= kWaitTolerance;
    case RoutineWait::RealSeconds:
        promise.remaining -= Time::UnscaledDeltaTime();
        return promise.remaining <= kWaitTolerance;
    case RoutineWait::Until:
        return !promise.until || promise.until();
    case RoutineWait::Child:
        return false;
    }
    return true;
}

[[maybe_unused]] StaticResetHook resetHook{[] {
    // Tests start without routines left over; frames of a dead runner are dropped with it.
    auto& s = State();
    for (auto index : s.active) {
        DestroyFrames(s.slots[index]);
    }
    Collect();
}};
} // namespace

RoutineRunner::RoutineRunner(std::string ownerName) : _ownerName(std::move(ownerName)) {}

RoutineRunner::~RoutineRunner() {
    // A routine that destroyed its own owner is still inside its step: it ends at the step's end and
    // must not reach back to this runner then (to log a failure, say).
    for (RoutineHandle h : _started) {
        if (auto* root = Find(h)) {
            root->runner = nullptr;
        }
    }
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    auto handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto& s = State();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    auto& root = s.slots[index];
    root.inUse = true;
    root.top = handle;
    root.leaf = handle;
    root.runner = this;
    root.done = false;
    root.stopped = false;
    root.suspendedFrame = Time::FrameCount();
    handle.promise().root = &root;
    s.active.push_back(index);
    const RoutineHandle id{index, root.generation};

    // Drop handles of routines that have ended so the list stays short.
    std::erase_if(_started, [](RoutineHandle h) { return Find(h) == nullptr || Find(h)->done; });
    _started.push_back(id);

    ++s.tickDepth;
    root.running = true;
    root.leaf.resume();
    root.running = false;
    --s.tickDepth;
    SettleAfterResume(root);
    Collect();
    return id;
}

void RoutineRunner::Stop(RoutineHandle& handle) {
    if (auto* root = Find(handle); root && !root->done) {
        root->stopped = true;
        if (!root->running) {
            DestroyFrames(*root);
            Collect();
        }
    }
    std::erase(_started, handle);
    handle = {};
}

void RoutineRunner::StopAll() {
    auto started = std::move(_started);
    _started.clear();
    for (auto h : started) {
        Stop(h);
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const auto* root = Find(handle);
    return root && !root->done && !root->stopped;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_started.begin(), _started.end(), [this](RoutineHandle h) { return IsRunning(h); }));
}

void RoutineScheduler::Tick() {
    auto& s = State();
    const auto frame = Time::FrameCount();
    ++s.tickDepth;
    // Routines started during this tick were appended and have already run their first step.
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& root = s.slots[s.active[i]];
        if (root.done || root.stopped || root.suspendedFrame == frame || !root.leaf) {
            continue;
        }
        bool ready = false;
        try {
            ready = WaitIsOver(root.leaf.promise());
        } catch (...) {
            LogFailure(root, std::current_exception());
            DestroyFrames(root);
            continue;
        }
        if (!ready) {
            continue;
        }
        root.suspendedFrame = frame;
        root.running = true;
        root.leaf.resume();
        root.running = false;
        SettleAfterResume(root);
    }
    --s.tickDepth;
    Collect();
}

std::size_t RoutineScheduler::ActiveCount() {
    return State().active.size();
}

} // namespace stopgo::platform
