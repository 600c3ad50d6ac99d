#include "toolkit/update/UpdateManager.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Subscription.h"
#include "toolkit/diagnostics/StackText.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::toolkit {

namespace {

// A small set kept in a vector: registrations are rare and few, the walk is what must be cheap.
template <class T> bool Contains(const std::vector<T*>& set, T* element) {
    return std::find(set.begin(), set.end(), element) != set.end();
}

template <class T> void Insert(std::vector<T*>& set, T* element) {
    if (!Contains(set, element)) {
        set.push_back(element);
    }
}

// Keeps the order of the others: elements are called in the order they came.
template <class T> void Erase(std::vector<T*>& set, T* element) {
    const auto it = std::find(set.begin(), set.end(), element);
    if (it != set.end()) {
        set.erase(it);
    }
}

// Trivially destructible, so elements freed at process exit, after the state, can still ask.
bool g_stateAlive = false;

// One phase's registry and its two buffers; an element is never in both buffers.
template <class T> struct Phase {
    std::vector<T*> registered;
    std::vector<T*> insertBuffer;
    std::vector<T*> removeBuffer;
    bool walking = false;
    bool holes = false; // registry slots emptied by Forget during the walk

    // Null elements are ignored.
    void Start(T* element) {
        if (element) {
            Insert(insertBuffer, element);
            Erase(removeBuffer, element);
        }
    }
    void Stop(T* element) {
        if (element) {
            Insert(removeBuffer, element);
            Erase(insertBuffer, element);
        }
    }
    void Forget(T* element) {
        Erase(insertBuffer, element);
        Erase(removeBuffer, element);
        const auto it = std::find(registered.begin(), registered.end(), element);
        if (it == registered.end()) {
            return;
        }
        if (walking) {
            *it = nullptr; // the walk skips it; compacted when the walk ends
            holes = true;
        } else {
            registered.erase(it);
        }
    }
    void Clear() {
        registered.clear();
        insertBuffer.clear();
        removeBuffer.clear();
    }
};

struct State {
    State() { g_stateAlive = true; }
    ~State() { g_stateAlive = false; }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Phase<IUpdatable> update;
    Phase<IFixedUpdatable> fixedUpdate;
    Phase<ILateUpdatable> lateUpdate;
    platform::Subscription updateHook;
    platform::Subscription fixedUpdateHook;
    platform::Subscription lateUpdateHook;
};

State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] {
        auto& s = GetState();
        s.update.Clear();
        s.fixedUpdate.Clear();
        s.lateUpdate.Clear();
        s.updateHook.Dispose();
        s.fixedUpdateHook.Dispose();
        s.lateUpdateHook.Dispose();
    }};
    return state;
}

void ReportFailure(std::string_view phasePrefix, std::string_view message) {
    if (!platform::Log::IsEnabled()) {
        return; // the element is dropped all the same; only the line is skipped
    }
    std::string line(phasePrefix);
    line += " Unhandled ex:: ";
    line += message;
    line += " Stack: ";
    line += CurrentStackText(2);
    platform::Log::Error(line);
}

template <class T, class Call>
void Tick(Phase<T>& phase, float deltaTime, std::string_view phasePrefix, Call call) {
    for (T* element : phase.removeBuffer) {
        Erase(phase.registered, element);
    }
    phase.removeBuffer.clear();
    for (T* element : phase.insertBuffer) {
        Insert(phase.registered, element);
    }
    phase.insertBuffer.clear();

    // Callbacks only touch the buffers, and a freed element only empties its slot, so the registry
    // keeps its length during the walk.
    phase.walking = true;
    for (std::size_t i = 0; i < phase.registered.size(); ++i) {
        T* element = phase.registered[i];
        if (!element) {
            continue;
        }
        try {
            call(*element, deltaTime);
        } catch (const std::exception& e) {
            ReportFailure(phasePrefix, e.what());
            phase.Stop(element);
        } catch (...) {
            ReportFailure(phasePrefix, "unknown exception");
            phase.Stop(element);
        }
    }
    phase.walking = false;
    if (phase.holes) {
        std::erase(phase.registered, nullptr);
        phase.holes = false;
    }
}

} // namespace

void UpdateManager::Init(platform::Engine& engine) {
    using platform::EnginePhase;
    auto& s = GetState();
    s.updateHook = engine.AddHook(EnginePhase::Update, [] { RunUpdate(); });
    s.fixedUpdateHook = engine.AddHook(EnginePhase::FixedUpdate, [] { RunFixedUpdate(); });
    s.lateUpdateHook = engine.AddHook(EnginePhase::LateUpdate, [] { RunLateUpdate(); });
}

void UpdateManager::StartUpdate(IUpdatable* element) {
    GetState().update.Start(element);
}
void UpdateManager::StopUpdate(IUpdatable* element) {
    GetState().update.Stop(element);
}
void UpdateManager::StartFixedUpdate(IFixedUpdatable* element) {
    GetState().fixedUpdate.Start(element);
}
void UpdateManager::StopFixedUpdate(IFixedUpdatable* element) {
    GetState().fixedUpdate.Stop(element);
}
void UpdateManager::StartLateUpdate(ILateUpdatable* element) {
    GetState().lateUpdate.Start(element);
}
void UpdateManager::StopLateUpdate(ILateUpdatable* element) {
    GetState().lateUpdate.Stop(element);
}

void UpdateManager::Forget(IUpdatable* element) {
    if (g_stateAlive) {
        GetState().update.Forget(element);
    }
}
void UpdateManager::Forget(IFixedUpdatable* element) {
    if (g_stateAlive) {
        GetState().fixedUpdate.Forget(element);
    }
}
void UpdateManager::Forget(ILateUpdatable* element) {
    if (g_stateAlive) {
        GetState().lateUpdate.Forget(element);
    }
}

void UpdateManager::RunUpdate() {
    Tick(GetState().update, platform::Time::DeltaTime(), "[Update]",
         [](IUpdatable& e, float dt) { e.OnSystemUpdate(dt); });
}

void UpdateManager::RunLateUpdate() {
    Tick(GetState().lateUpdate, platform::Time::DeltaTime(), "[LateUpdate]",
         [](ILateUpdatable& e, float dt) { e.OnSystemLateUpdate(dt); });
}

void UpdateManager::RunFixedUpdate() {
    Tick(GetState().fixedUpdate, platform::Time::FixedDeltaTime(), "[FixedUpdate]",
         [](IFixedUpdatable& e, float dt) { e.OnSystemFixedUpdate(dt); });
}

} // namespace stopgo::toolkit
