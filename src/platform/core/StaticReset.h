#pragma once

#include <functional>

namespace stopgo::platform {

// Every piece of class-level state registers a reset here, so a process start and each test
// fixture begin from the same blank state.
class StaticReset {
public:
    // Registers fn; called by ResetAll in registration order. Registering the same state twice is the
    // caller's mistake, so a registration is normally made once from a function-local static.
    static void Register(std::function<void()> fn);
    static void ResetAll();
};

// Registers a reset once per call site: `static StaticResetHook hook{[] { ... }};`.
struct StaticResetHook {
    explicit StaticResetHook(std::function<void()> fn) { StaticReset::Register(std::move(fn)); }
};

} // namespace stopgo::platform
