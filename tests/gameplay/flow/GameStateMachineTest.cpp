/*
 * Drives a real GameStateMachine with states that do nothing but write to a shared journal, and so
 * pins the order of a state change: the current state switches first, then the state's entry runs,
 * then StateChanged is raised. The fixture registers a journalling state for four types and also
 * journals the event, so entries and events land in one list that can be compared whole. The other
 * tests cover changes made from inside a change, a type with no registered state, a refused
 * duplicate, and a current state that is static and so outlives the component.
 */
#include "gameplay/flow/GameStateMachine.h"
#include "support/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using types::GameStateType;

namespace {

// Kept at file scope so that the states and the capture-free listeners can all write to it. It
// lives across tests, which is why SetUp clears it.
std::vector<std::string> journal;

// Writes its entry and, when set, runs an action inside it.
class JournalState final : public IGameState {
public:
    explicit JournalState(GameStateType type) : _type(type) {}
    void Enter() override {
        // Reading CurrentState() inside the entry is what proves that the switch comes before the
        // entry and not after it.
        journal.push_back("enter " + std::string(types::NameOf(_type)) + " (current " +
                          std::string(types::NameOf(GameStateMachine::CurrentState())) + ")");
        // Calling an empty std::function throws, and most states here have no action set.
        if (onEnter) {
            onEnter();
        }
    }
    std::function<void()> onEnter;

private:
    GameStateType _type;
};

class GameStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        machine = &platform::GameObject::Create("GameStateMachine").AddComponent<GameStateMachine>();
        for (auto type :
             {GameStateType::Start, GameStateType::Launch, GameStateType::PreFail, GameStateType::Fail}) {
            auto state = std::make_unique<JournalState>(type);
            // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
            // The machine then owns the state, and the map is only a way for a test to reach it.
            states[type] = state.get();
            machine->RegisterState(type, std::move(state));
        }
        changes = GameStateMachine::StateChanged.Subscribe(
            [](GameStateType type) { journal.push_back("changed " + std::string(types::NameOf(type))); });
    }

    GameStateMachine* machine = nullptr;
    std::map<GameStateType, JournalState*> states;
    platform::Subscription changes;
};

TEST_F(GameStateMachineTest, EnteringRunsTheEntryWithTheNewStateCurrentThenRaisesTheEvent) {
    machine->SetState(GameStateType::Start);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Start (current Start)", "changed Start"}));
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
}

TEST_F(GameStateMachineTest, EnteringTheCurrentStateAgainDoesNothing) {
    machine->SetState(GameStateType::Start);
    journal.clear();
    machine->SetState(GameStateType::Start);
    EXPECT_TRUE(journal.empty());
}

// SetState(Fail) makes Fail current and runs its entry, which calls SetState(Start). That inner
// call runs to its end, event included, before the outer one goes on to raise "changed Fail". A
// listener therefore has to go by its argument, since CurrentState() already says Start by then.
TEST_F(GameStateMachineTest, ASetStateFromInsideAnEntryNestsAndTheOuterEventKeepsItsType) {
    // Fail asks for Start from its entry, as the restart does from a listener.
    states[GameStateType::Fail]->onEnter = [this] { machine->SetState(GameStateType::Start); };
    machine->SetState(GameStateType::Fail);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Fail (current Fail)", "enter Start (current Start)",
                                                 "changed Start", "changed Fail"}));
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
}

TEST_F(GameStateMachineTest, ASetStateFromAListenerNestsBeforeTheLaterListeners) {
    auto first = GameStateMachine::StateChanged.Subscribe([this](GameStateType type) {
        if (type == GameStateType::Launch) {
            machine->SetState(GameStateType::PreFail);
        }
    });
    // Subscribing again puts the journalling listener behind `first`. On Launch, `first` changes
    // the state to PreFail before the journal has heard of Launch, so "changed PreFail" is written
    // ahead of "changed Launch".
    changes.Dispose();
    changes = GameStateMachine::StateChanged.Subscribe(
        [](GameStateType type) { journal.push_back("changed " + std::string(types::NameOf(type))); });
    machine->SetState(GameStateType::Launch);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter Launch (current Launch)", "enter PreFail (current PreFail)",
                                        "changed PreFail", "changed Launch"}));
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::PreFail);
}

// SetUp registers nothing for Undefined, so there is no entry to run and listeners are not told,
// yet CurrentState() still moves.
TEST_F(GameStateMachineTest, AStateWithoutEntryChangesTheCurrentStateWithoutAnEvent) {
    machine->SetState(GameStateType::Start);
    journal.clear();
    machine->SetState(GameStateType::Undefined);
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Undefined);
    EXPECT_TRUE(journal.empty());
}

// The refused state is built with type Launch on purpose: had it replaced the first one, the
// journal would read "enter Launch" after SetState(Start).
TEST_F(GameStateMachineTest, ASecondRegistrationOfATypeIsRefused) {
    stopgo::test::LogCapture log;
    EXPECT_FALSE(
        machine->RegisterState(GameStateType::Start, std::make_unique<JournalState>(GameStateType::Launch)));
    EXPECT_TRUE(log.HasError({"Start", "registered twice"}));
    machine->SetState(GameStateType::Start);
    EXPECT_EQ(journal.front(), "enter Start (current Start)");
}

TEST_F(GameStateMachineTest, TheCurrentStateOutlivesTheMachine) {
    machine->SetState(GameStateType::Launch);
    // From here on the fixture's `machine` pointer is dangling, so the rest of the test uses
    // `reloaded`.
    platform::SceneManager::DestroyImmediate(&machine->GetGameObject());
    auto& reloaded = platform::GameObject::Create("GameStateMachine").AddComponent<GameStateMachine>();
    reloaded.RegisterState(GameStateType::Launch, std::make_unique<JournalState>(GameStateType::Launch));
    journal.clear();
    // The scene was reloaded while Launch was current: entering it again does nothing.
    reloaded.SetState(GameStateType::Launch);
    EXPECT_TRUE(journal.empty());
}

} // namespace
