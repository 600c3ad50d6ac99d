/*
 * Tests the object pools end to end: templates are registered by id, a pooler builds or reuses
 * elements from them, and PoolingExt is the static way in to the poolers that are alive. An
 * element goes from building through injection, Awake and Commission to use, and back to its pool
 * through Decommission or the AutoPooler's sweep. PoolingTest provides both poolers and a scope
 * for injection, while the pre-warmer test builds its own object because it needs its entries in
 * place during the build.
 */
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/AutoPooler.h"
#include "toolkit/pooling/GenericPoolElement.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolerPreWarmer.h"
#include "toolkit/pooling/PoolingExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::toolkit {
namespace {

using platform::GameObject;

// What the container hands every pooled element.
struct Workshop {
    int served = 0;
};

// A pooled element that notes whether its dependency had arrived at Awake and at the first
// Commission, so the tests can check the order afterwards.
class TestElement final : public GenericPoolElement {
public:
    void InjectDependencies(platform::di::Scope& scope) override {
        scope.Inject(this, &TestElement::Construct);
    }
    // Keeps the address, not a copy, so a test can tell that the scope passed on the fixture's own
    // Workshop.
    void Construct(Workshop& workshop) { this->workshop = &workshop; }

    void Commission() override {
        ++commissions;
        // Only the first commission can set the flag; later ones keep its value, so an injection
        // that came late would still show as false.
        injectedAtFirstCommission = injectedAtFirstCommission || (commissions == 1 && workshop);
        GetGameObject().SetActive(true);
    }
    // Switches the object off before handing it back, so what lies in the pool is inactive.
    void Decommission() override {
        GetGameObject().SetActive(false);
        PoolingExt::ReturnToPool(*this);
    }
    bool IsAvailable() const override { return available; }

    Workshop* workshop = nullptr;
    bool injectedAtAwake = false;
    bool injectedAtFirstCommission = false;
    int commissions = 0;
    // Starts as false, so an element counts as busy for the sweep until a test says otherwise.
    bool available = false;

protected:
    // Reads the pointer at the moment of waking; it would be null if Awake ran before the
    // injection.
    void Awake() override { injectedAtAwake = workshop != nullptr; }
};

class PoolingTest : public ::testing::Test {
protected:
    PoolingTest() {
        scope.RegisterInstance(workshop);
        for (const char* id : {"Coin", "Gem"}) {
            platform::Templates::Register(id, [](GameObject& root) { root.AddComponent<TestElement>(); });
        }
        // A valid template without a pool element, for the failure case.
        platform::Templates::Register("Bare", [](GameObject&) {});
        // Both poolers share one object, and the scope passed to the build is how they come to
        // inject the elements they create.
        GameObject& poolers = platform::Templates::Build(
            "Poolers",
            [](GameObject& root) {
                root.AddComponent<GenericPooler>();
                root.AddComponent<AutoPooler>();
            },
            nullptr, &scope);
        generic = poolers.GetComponent<GenericPooler>();
        autoPooler = poolers.GetComponent<AutoPooler>();
    }

    TestElement* Take(const char* id) { return PoolingExt::Pool<TestElement>(id); }

    test::HeadlessGame game;
    Workshop workshop;
    // Declared after workshop, so it is destroyed first and never outlives the instance it hands
    // out.
    platform::di::Scope scope{"pooling"};
    GenericPooler* generic = nullptr;
    AutoPooler* autoPooler = nullptr;
};

TEST_F(PoolingTest, PoolersRegisterThemselvesWhenCreated) {
    EXPECT_EQ(PoolingExt::GenericPooler(), generic);
    EXPECT_EQ(PoolingExt::AutoPooler(), autoPooler);
}

TEST_F(PoolingTest, AGivenBackElementIsHandedOutAgainAndCommissionedEachTime) {
    TestElement* first = Take("Coin");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsCommissioned());
    first->Decommission();
    EXPECT_FALSE(first->IsCommissioned());
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // A returned element sits under the same object as its pool's parent transform.
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(),
              &generic->FindPool("Coin")->Parent()->GetGameObject());

    TestElement* second = Take("Coin");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->commissions, 2);
    // The one element moved from available to in use; no second one was built.
    EXPECT_EQ(generic->FindPool("Coin")->InUseElementsCount(), 1u);
    EXPECT_FALSE(generic->FindPool("Coin")->HasAvailableElements());
}

TEST_F(PoolingTest, NewElementsAreInjectedBeforeTheyWakeAndBeforeTheirFirstCommission) {
    TestElement* element = Take("Coin");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->workshop, &workshop);
    EXPECT_TRUE(element->injectedAtAwake);
    EXPECT_TRUE(element->injectedAtFirstCommission);
}

TEST_F(PoolingTest, PrewarmedElementsAreInjectedLikeTheOthers) {
    PoolingExt::SustainPool("Coin", 3, glm::vec3(50.f));
    GenericPool* pool = generic->FindPool("Coin");
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->AvailableElementsCount(), 3u);
    for (IGenericPoolElement* element : pool->AvailableElements()) {
        // The pool lists its elements by interface, so a cast is needed to reach the test's own
        // fields.
        auto* typed = dynamic_cast<TestElement*>(element);
        EXPECT_EQ(typed->workshop, &workshop);
        EXPECT_FALSE(typed->GetGameObject().ActiveSelf());
        // The element carries its pool's id, as one that was taken directly does.
        EXPECT_EQ(typed->PoolRef(), pool->Id());
    }
    // Taken later, a pre-warmed element is reused rather than a new one built.
    TestElement* taken = Take("Coin");
    // A count of 1 shows that pre-warming did not commission the element; only this take did.
    EXPECT_EQ(taken->commissions, 1);
    EXPECT_EQ(pool->AvailableElementsCount(), 2u);
}

TEST_F(PoolingTest, SustainPoolTopsUpAndTrimsToTheCountAsked) {
    PoolingExt::SustainPool("Coin", 2, glm::vec3(0.f));
    // The number is a target, not an increment: 2 and then 4 leaves 4, not 6, and the later 1
    // removes three.
    PoolingExt::SustainPool("Coin", 4, glm::vec3(0.f));
    EXPECT_EQ(generic->FindPool("Coin")->AvailableElementsCount(), 4u);
    PoolingExt::SustainPool("Coin", 1, glm::vec3(0.f));
    EXPECT_EQ(generic->FindPool("Coin")->AvailableElementsCount(), 1u);
}

TEST_F(PoolingTest, SustainPoolOfNoneOrLessMakesAnEmptyPoolOrEmptiesOneAndNeverCrashes) {
    PoolingExt::SustainPool("Gem", 0, glm::vec3(0.f)); // no pool of Gem yet
    ASSERT_NE(generic->FindPool("Gem"), nullptr);
    EXPECT_EQ(generic->FindPool("Gem")->AvailableElementsCount(), 0u);

    // A negative count acts like zero, and the pool is still created.
    PoolingExt::SustainPool("Coin", -2, glm::vec3(0.f)); // no pool yet, a count below zero
    ASSERT_NE(generic->FindPool("Coin"), nullptr);
    EXPECT_EQ(generic->FindPool("Coin")->AvailableElementsCount(), 0u);
    PoolingExt::SustainPool("Coin", 3, glm::vec3(0.f));
    PoolingExt::SustainPool("Coin", -1, glm::vec3(0.f)); // an existing pool is emptied
    EXPECT_EQ(generic->FindPool("Coin")->AvailableElementsCount(), 0u);
}

TEST_F(PoolingTest, EachTemplateHasItsOwnPoolAndElementsReturnToTheirs) {
    TestElement* coin = Take("Coin");
    TestElement* gem = Take("Gem");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(gem, nullptr);
    // Differing ids keep the pools apart, so the returned gem raises only the Gem count.
    EXPECT_NE(coin->PoolRef(), gem->PoolRef());
    gem->Decommission();
    EXPECT_EQ(generic->FindPool("Gem")->AvailableElementsCount(), 1u);
    EXPECT_EQ(generic->FindPool("Coin")->AvailableElementsCount(), 0u);
    // The Coin pool has nothing available here, so this take must build a coin instead of
    // borrowing the free gem.
    EXPECT_EQ(Take("Coin") == gem, false);
}

TEST_F(PoolingTest, ADestroyedElementLeavesItsPool) {
    TestElement* coin = Take("Coin");
    coin->Decommission();
    // Destroys the object while the pool holds it as available; the pool must drop its entry or
    // the next take would hand out a dead pointer.
    platform::SceneManager::DestroyImmediate(&coin->GetGameObject());
    EXPECT_FALSE(generic->FindPool("Coin")->HasAvailableElements());
    TestElement* fresh = Take("Coin");
    ASSERT_NE(fresh, nullptr);
    // Compares the count, not the address, because the allocator may give the new element the old
    // one's memory.
    EXPECT_EQ(fresh->commissions, 1);
}

TEST_F(PoolingTest, TemplatesThatYieldNoElementGiveNullWithAnError) {
    std::vector<std::string> errors;
    platform::Log::SetEnabled(true);
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // "Bare" is registered but yields no element, and "Missing" was never registered; each gives
    // one error.
    EXPECT_EQ(Take("Bare"), nullptr);
    EXPECT_EQ(Take("Missing"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PoolingTest, TakingWithoutAGenericPoolerIsAnErrorAndGivesNull) {
    // Removes the object that carries both poolers, so the static lookup must stop returning the
    // old pointer.
    platform::SceneManager::DestroyImmediate(&generic->GetGameObject());
    EXPECT_EQ(PoolingExt::GenericPooler(), nullptr);
    EXPECT_EQ(Take("Coin"), nullptr);
}

TEST_F(PoolingTest, TheAutoPoolerSweepsAvailableElementsAtItsNextSweep) {
    auto* element = dynamic_cast<TestElement*>(autoPooler->InstantiateFromPool("Coin"));
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->UsesAutoPool());
    game.Step(60); // 1 s
    // Being available is not enough to be taken back at once: the element waits for the next
    // sweep.
    element->available = true;
    // The first sweep comes after 5 s of fixed steps: not before.
    game.Step(3 * 60);
    EXPECT_TRUE(element->IsCommissioned());
    // The steps so far make 4 s; 70 more reach about 5.17 s, just past the first sweep.
    game.Step(60 + 10);
    EXPECT_FALSE(element->IsCommissioned());
    EXPECT_EQ(autoPooler->FindPool("Coin")->AvailableElementsCount(), 1u);
}

TEST_F(PoolingTest, AnAutoPooledElementThatStaysBusyIsNotSwept) {
    auto* element = dynamic_cast<TestElement*>(autoPooler->InstantiateFromPool("Coin"));
    // Eleven seconds span the sweeps at 5 s and 10 s, and available stays false throughout.
    game.Step(11 * 60);
    EXPECT_TRUE(element->IsCommissioned());
}

TEST(PoolerPreWarmerTest, DuplicatesAreWarnedAboutOnceEachAndTheFirstEntryIsKept) {
    test::HeadlessGame game;
    std::vector<std::string> warnings;
    platform::Log::SetEnabled(true);
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    platform::Templates::Register("Coin", [](GameObject& root) { root.AddComponent<TestElement>(); });
    GameObject& object = platform::Templates::Build("Pooling", [](GameObject& root) {
        root.AddComponent<GenericPooler>();
        auto& preWarmer = root.AddComponent<PoolerPreWarmer>();
        // The prefab id alone makes a duplicate: the third entry names another pool type and is
        // still refused. Two surplus entries give two warnings.
        preWarmer.CookObjects() = {{"Coin", 2, PoolType::GenericPooler},
                                   {"Coin", 5, PoolType::GenericPooler},
                                   {"Coin", 7, PoolType::AutoPooler}};
    });
    auto* preWarmer = object.GetComponent<PoolerPreWarmer>();
    // The warnings have arrived by the end of Build, before any frame has run.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "PoolerPreWarmer:: Duplicate of prefab Coin. Only first one will be used");
    ASSERT_NE(preWarmer->Lookup("Coin"), nullptr);
    EXPECT_EQ(preWarmer->Lookup("Coin")->NumberOfObjects, 2);
    EXPECT_EQ(PoolingExt::PoolPreWarmer(), preWarmer);

    game.Step(); // pre-warms on its first frame
    auto* pooler = object.GetComponent<GenericPooler>();
    EXPECT_EQ(pooler->FindPool("Coin")->AvailableElementsCount(), 2u);

    // Once the first frame has passed, a new entry acts at once: the pool grows from 2 to 4
    // without another step. It also replaces the entry in use, the first in the list, and leaves
    // the ignored duplicate at 5.
    preWarmer->AddPrewarmEntry({"Coin", 4, PoolType::GenericPooler});
    EXPECT_EQ(pooler->FindPool("Coin")->AvailableElementsCount(), 4u);
    EXPECT_EQ(preWarmer->Lookup("Coin")->NumberOfObjects, 4);
    EXPECT_EQ(preWarmer->CookObjects()[0].NumberOfObjects, 4);
    EXPECT_EQ(preWarmer->CookObjects()[1].NumberOfObjects, 5);
}

} // namespace
} // namespace stopgo::toolkit
