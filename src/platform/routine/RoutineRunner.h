#pragma once

#include "platform/routine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

// Identifies one started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// Starts and stops the routines of one owner (a component or a service). Destroying the runner stops
// every routine it started. Not copyable or movable: running routines point at it.
class RoutineRunner {
public:
    explicit RoutineRunner(std::string ownerName = "routine");
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the body up to its first co_await before returning; a body that never suspends has ended by
    // then and the handle reads as not running.
    RoutineHandle Start(Routine routine);
    // A routine stopped while suspended never resumes; stopped from inside itself, it ends at its
    // next co_await.
    void Stop(RoutineHandle& handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    const std::string& OwnerName() const { return _ownerName; }
    void SetOwnerName(std::string name) { _ownerName = std::move(name); }

private:
    friend class RoutineScheduler;
    std::string _ownerName;
    std::vector<RoutineHandle> _started;
};

// Resumes every routine whose wait is over, once per frame, in the order they were started.
class RoutineScheduler {
public:
    static void Tick();
    static std::size_t ActiveCount();
};

} // namespace stopgo::platform
