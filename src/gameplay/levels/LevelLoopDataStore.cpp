/*
 * Counts playthroughs per level name and keeps the counts in Prefs as JSON. The first call that
 * touches the shared State also subscribes to the Hub: a level start records the current name, and
 * a completion adds a loop for that name and saves at once. Load replaces the list in memory with
 * the stored one.
 */
#include "gameplay/levels/LevelLoopDataStore.h"

#include "frame/hub/Hub.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"
#include "platform/rx/Subscription.h"
#include "toolkit/json/JsonHelper.h"

namespace stopgo::gameplay {

namespace {
struct State {
    std::vector<LevelLoopData> levelLoops;
    std::string currentLevelId;
    platform::Subscription levelStarted;
    platform::Subscription levelComplete;
    bool subscribed = false;
};

// The first use subscribes for the rest of the run (until the class-level reset).
State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] {
        // The subscriptions are dropped before the state is replaced. The fresh State has
        // subscribed false, so the next use subscribes again.
        state.levelStarted.Dispose();
        state.levelComplete.Dispose();
        state = State{};
    }};
    if (!state.subscribed) {
        // Set before subscribing, so a nested GetState call can't subscribe twice.
        state.subscribed = true;
        state.levelStarted = frame::Data::Hub::LevelStartedAnalytic.Subscribe(
            [](const types::LevelData& level) { GetState().currentLevelId = level.levelName; });
        state.levelComplete = frame::Data::Hub::LevelComplete.Subscribe([] {
            LevelLoopDataStore::AddLoop(GetState().currentLevelId);
            LevelLoopDataStore::Save();
        });
    }
    return state;
}
} // namespace

void LevelLoopDataStore::Load() {
    auto& state = GetState();
    // Cleared first, so a missing key leaves an empty list and not the old counts.
    state.levelLoops.clear();
    if (platform::Prefs::HasKey(PREF_KEY_LOOPS)) {
        state.levelLoops = toolkit::Data::JsonHelper::FromJson<LevelLoopData>(
            platform::Prefs::GetString(PREF_KEY_LOOPS), PREF_KEY_LOOPS);
    }
}

int LevelLoopDataStore::GetLoops(std::string_view levelName) {
    for (const auto& entry : GetState().levelLoops) {
        if (entry.levelId == levelName) {
            return entry.loopCount;
        }
    }
    // A level without an entry is in its first playthrough.
    return 1;
}

void LevelLoopDataStore::AddLoop(std::string_view levelName) {
    for (auto& entry : GetState().levelLoops) {
        if (entry.levelId == levelName) {
            ++entry.loopCount;
            return;
        }
    }
    // The first completion stores 2, following on from the 1 that GetLoops gives for an unknown
    // level; the next one makes it 3.
    GetState().levelLoops.push_back({std::string(levelName), 2});
}

void LevelLoopDataStore::Save() {
    platform::Prefs::SetString(PREF_KEY_LOOPS, toolkit::Data::JsonHelper::ToJson(GetState().levelLoops));
    platform::Prefs::Save();
}

const std::vector<LevelLoopData>& LevelLoopDataStore::LevelLoops() {
    return GetState().levelLoops;
}

const std::string& LevelLoopDataStore::CurrentLevelId() {
    return GetState().currentLevelId;
}

} // namespace stopgo::gameplay
