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

template <class T> void Erase(std::vector<T*>& set, T* element) {
    const auto it = std::find(set.begin(), set.end(), element);
    if (it != set.end()) {
        *it = set.back(); // no order guarantee, so no shifting
        set.pop_back();
    }
}

// One phase's registry and its two buffers; an element is never in both buffers.
template <class T> struct Phase {
    std::vector<T*> registered;
    std::vector<T*> insertBuffer;
    std::vector<T*> removeBuffer;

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
    void Clear() {
        registered.clear();
        insertBuffer.clear();
        removeBuffer.clear();
    }
};

struct State {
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

    // Callbacks only touch the buffers, so the registry is stable during the walk.
    for (T* element : phase.registered) {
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
