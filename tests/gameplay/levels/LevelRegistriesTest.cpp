/*
 * Checks the level's lists of obstacles, pick-ups and interactable objects, which are reached
 * through static calls and remember what a restart has to bring back. Small subclasses write each
 * callback into one shared journal, so a test can compare both which objects were called and in
 * what order. Objects are hidden, marked or destroyed first, then the restart call runs and the
 * journal is read.
 */
#include "gameplay/actors/InteractableObject.h"
#include "gameplay/levels/LevelInteractables.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/pickups/PickupObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

// Shared by every test in this file, so the fixture clears it before each one.
std::vector<std::string> journal;

// The base Show runs first, because it switches the hidden parts back on and the test checks that
// too.
class JournalObstacle final : public ObstacleGeneric {
public:
    void Show() override {
        ObstacleGeneric::Show();
        journal.push_back("Show " + Name());
    }
};

class JournalPickUp final : public PickupObject {
public:
    void OnReset() override {
        PickupObject::OnReset();
        journal.push_back("Reset " + Name());
    }
};

class JournalActor final : public InteractableObject {
public:
    void Interract() override {}
    void Restart() override { journal.push_back("Restart " + Name()); }
};

// The caller gets a reference to the component and does not own it; the component lives as long as
// its game object.
template <class T> T& Make(const char* name) {
    auto& object = platform::GameObject::Create(name);
    auto& component = object.AddComponent<T>();
    return component;
}

class LevelRegistriesTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

// B goes first and A second, so the expected order cannot come from the names or the order of
// creation. Destroyed and hidden obstacles share one list, which is empty after the restart.
TEST_F(LevelRegistriesTest, ARestartShowsDestroyedAndHiddenObstaclesInTheOrderTheyWent) {
    auto& a = Make<JournalObstacle>("A");
    auto& b = Make<JournalObstacle>("B");
    auto& part = platform::GameObject::Create("Part", &b.GetTransform());
    b.AddPartToHide(part);

    LevelObstacles::Destroy(b);
    LevelObstacles::Hide(a);
    EXPECT_FALSE(part.ActiveSelf());
    LevelObstacles::ShowHiddenObstacles();

    EXPECT_EQ(journal, (std::vector<std::string>{"Show B", "Show A"}));
    EXPECT_TRUE(part.ActiveSelf());
    EXPECT_TRUE(LevelObstacles::Hidden().empty());
}

// Adding and marking are both repeated, and each list must still hold one entry. The second
// ShowHiddenObjects finds nothing left to reset, so the journal stays at one line.
TEST_F(LevelRegistriesTest, APickUpMarkedTwiceIsListedAndResetOnce) {
    auto& coin = Make<JournalPickUp>("Coin");
    LevelPickUps::Add(coin);
    LevelPickUps::Add(coin);
    coin.GetGameObject().SetActive(false);
    LevelPickUps::MarkHiddenObjects(coin);
    LevelPickUps::MarkHiddenObjects(coin);

    EXPECT_EQ(LevelPickUps::All().size(), 1u);
    EXPECT_EQ(LevelPickUps::Hidden().size(), 1u);
    LevelPickUps::ShowHiddenObjects();
    EXPECT_EQ(journal, (std::vector<std::string>{"Reset Coin"}));
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
    LevelPickUps::ShowHiddenObjects();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(LevelRegistriesTest, ObjectsDestroyedWithTheirLevelAreSkipped) {
    auto& gone = Make<JournalActor>("Gone");
    auto& kept = Make<JournalActor>("Kept");
    LevelInteractables::Add(gone);
    LevelInteractables::Add(kept);
    platform::SceneManager::Destroy(&gone.GetGameObject());
    // Destroy leaves the removal to the end of the frame, so this call is needed for the object to
    // be gone before the restart.
    platform::SceneManager::EndOfFrame();

    LevelInteractables::Restart();
    EXPECT_EQ(journal, (std::vector<std::string>{"Restart Kept"}));
}

} // namespace
