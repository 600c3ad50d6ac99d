/*
 * Checks that game objects, components, injection scopes and routines survive code that creates or
 * destroys objects in the middle of a teardown, a template build or a routine. Most tests hang
 * lambdas on a component's OnDisable or OnDestroy, then trigger the destruction directly, through
 * a frame step or through a scene change. The outcome is read through counters and Ref handles,
 * which test false once their object is gone. All tests share a fixture that owns the engine and
 * steps one frame after each scene load it requests.
 */
#include "platform/di/IDisposable.h"
#include "platform/di/Scope.h"
#include "platform/engine/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {

// Runs what it is given from its callbacks.
class Hooks : public Component {
public:
    // Each hook is handed its own component, so a lambda can reach the dying object without
    // capturing it. A hook left empty is skipped.
    std::function<void(Hooks&)> onDisable, onDestroy;
    int destroyed = 0;

protected:
    void OnDisable() override {
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        ++destroyed;
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

class Plain : public Component {};

// Counts its injections and its wake-up.
class Injected : public Component {
public:
    // Static, so the counts carry over from one test to the next; a test that compares them has to
    // reset them first.
    static inline int injections = 0;
    // -1 can't be a real count, which lets a test tell "Awake never ran" from "Awake ran before
    // any injection".
    static inline int awakeInjections = -1; // injections seen when Awake ran
    void InjectDependencies(di::Scope&) override { ++injections; }

protected:
    void Awake() override { awakeInjections = injections; }
};

class SceneLifetime : public testing::Test {
protected:
    void LoadAndApply(const std::string& name) {
        SceneManager::LoadScene(name);
        engine.Step(1 / 60.f);
    }
    Engine engine;
};

TEST_F(SceneLifetime, AnOnDestroyThatDestroysAnotherRootDuringAnUnloadIsSafe) {
    // The hooks hold references to these locals and run during the second load, after the scene's
    // builder has returned, so the locals belong to the test body.
    Ref<GameObject> second;
    int secondDestroyed = 0;
    SceneManager::RegisterScene("First", [&](Scene&) {
        auto& first = GameObject::Create("First").AddComponent<Hooks>();
        auto& other = GameObject::Create("Second").AddComponent<Hooks>();
        second = &other.GetGameObject();
        other.onDestroy = [&](Hooks&) { ++secondDestroyed; };
        // Removes a second root while the unload is still working through the scene. The count of
        // 1 below means that root was neither skipped nor torn down twice.
        first.onDestroy = [&](Hooks&) { SceneManager::DestroyImmediate(second.Get()); };
    });
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    LoadAndApply("First");
    // Without this check the later EXPECT_FALSE would also pass if the scene had never been built.
    ASSERT_TRUE(second);
    LoadAndApply("Empty");
    EXPECT_FALSE(second);
    EXPECT_EQ(secondDestroyed, 1);
}

TEST_F(SceneLifetime, ComponentsAddedInOnDisableOrOnDestroyAreSafeAndGoWithTheObject) {
    auto& object = GameObject::Create("Dying");
    auto& hooks = object.AddComponent<Hooks>();
    // Enough of them to make the component list grow while it is being walked.
    hooks.onDisable = [](Hooks& h) {
        for (int i = 0; i < 16; ++i) {
            h.GetGameObject().AddComponent<Plain>();
        }
    };
    hooks.onDestroy = [](Hooks& h) {
        for (int i = 0; i < 16; ++i) {
            h.GetGameObject().AddComponent<Plain>();
        }
    };
    // Taken before the destruction, because the plain reference to the object can't be used
    // afterwards.
    const Ref<GameObject> ref(&object);
    SceneManager::DestroyImmediate(&object);
    EXPECT_FALSE(ref);
    // Each of the two hooks adds 16 components, so zero means that the 32 late ones went too, not
    // just those present when the destruction began.
    EXPECT_EQ(SceneManager::LiveComponentCount(), 0u);
}

TEST_F(SceneLifetime, AChildCreatedUnderADyingObjectDiesWithIt) {
    auto& parent = GameObject::Create("Parent").AddComponent<Hooks>();
    Ref<GameObject> child;
    int childDestroyed = 0;
    parent.onDestroy = [&](Hooks& h) {
        auto& made = GameObject::Create("Late child", &h.GetTransform());
        made.AddComponent<Hooks>().onDestroy = [&](Hooks&) { ++childDestroyed; };
        child = &made;
    };
    // Destroy, unlike DestroyImmediate in the tests above, is given a frame step before its result
    // is checked.
    SceneManager::Destroy(&parent.GetGameObject());
    engine.Step(1 / 60.f);
    EXPECT_FALSE(child) << "the child outlived its parent";
    EXPECT_EQ(childDestroyed, 1);
}

// A service of the scene's scope that says when it has been disposed.
struct SceneService : di::IDisposable {
    // Static because the test never keeps the resolved instance; the flag is set back to false
    // before the scene is loaded.
    static inline bool disposed = false;
    void Dispose() override { disposed = true; }
};

TEST_F(SceneLifetime, ObjectsMadeWhileTheSceneRanGoBeforeItsServicesWhateverTheirOrder) {
    auto root = std::make_unique<di::Scope>("root");
    root->Build();
    std::unique_ptr<di::Scope> sceneScope;
    SceneService::disposed = false;
    // One entry per watched object, holding the service's state at the moment that object was torn
    // down. Two times false means both went before the service.
    std::vector<bool> disposedWhenTornDown;
    const auto watch = [&](GameObject& object) {
        object.AddComponent<Hooks>().onDestroy = [&](Hooks&) {
            disposedWhenTornDown.push_back(SceneService::disposed);
        };
    };
    SceneManager::RegisterScene("WithServices", [&](Scene& scene) {
        sceneScope = root->CreateChild("scene");
        sceneScope->Register<SceneService>();
        sceneScope->Build();
        // Resolved once so that there is an instance to dispose of.
        sceneScope->Resolve<SceneService>();
        // The scene gets a raw pointer while the test keeps ownership, so sceneScope has to live
        // until the unload is over.
        scene.SetInjectionScope(sceneScope.get());
        watch(GameObject::Create("Built before the scope's holder"));
        GameObject::Create("Holder");
    });
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    LoadAndApply("WithServices");
    // Made while the scene runs, after its holder: a player, a pooled element.
    watch(GameObject::Create("Made while running"));
    LoadAndApply("Empty");
    EXPECT_EQ(disposedWhenTornDown, (std::vector<bool>{false, false}));
    // Checked before sceneScope is reset, so the disposal must come from the unload and not from
    // the reset.
    EXPECT_TRUE(SceneService::disposed);
    sceneScope.reset();
}

TEST_F(SceneLifetime, AComponentOfANestedTemplateIsConstructedOnce) {
    Injected::injections = 0;
    di::Scope scope("templates");
    scope.Build();
    // As the level builds its parts: each template through the scene's scope.
    Templates::Register("Inner", [](GameObject& root) { root.AddComponent<Injected>(); });
    Templates::Register("Outer", [&scope](GameObject& root) {
        // Inner is built while Outer's builder is still running, with the same scope passed at
        // both levels. Injecting the finished tree once per level would give a count of 2.
        Templates::Instantiate("Inner", &root.GetTransform(), &scope);
    });
    Templates::Instantiate("Outer", nullptr, &scope);
    EXPECT_EQ(Injected::injections, 1);
    EXPECT_EQ(Injected::awakeInjections, 1) << "constructed before it woke";
}

TEST_F(SceneLifetime, ABuilderThrowingAnythingClosesItsBatch) {
    // An int is not a std::exception, so a handler for that type alone would let it through.
    Templates::Register("Thrower", [](GameObject&) { throw 42; });
    EXPECT_NO_THROW(Templates::Instantiate("Thrower"));
    // Awake overwrites this with a count of zero or more, so any other value afterwards proves
    // that the new object woke up.
    Injected::awakeInjections = -1;
    GameObject::Create("After").AddComponent<Injected>();
    EXPECT_NE(Injected::awakeInjections, -1) << "an object made afterwards still waits in the dead batch";
}

// Destroys its own object at once, from inside its routine, then fails.
class SelfDestroying : public Component {
public:
    void Begin() { StartRoutine(Body(this)); }

private:
    static Routine Body(SelfDestroying* self) {
        // Puts the destruction into a later frame, when the runner is the one resuming the
        // routine.
        co_await NextFrame{};
        SceneManager::DestroyImmediate(&self->GetGameObject());
        // self is dangling from here on. The throw makes the runner deal with a failed routine
        // whose owner no longer exists.
        throw std::runtime_error("after the owner went");
    }
};

TEST_F(SceneLifetime, ARoutineThatDestroysItsOwnerNeverTouchesItAgain) {
    auto& object = GameObject::Create("Short-lived");
    object.AddComponent<SelfDestroying>().Begin();
    const Ref<GameObject> ref(&object);
    engine.Step(1 / 60.f);
    // Gives the runner another pass after the owner has gone, where a leftover entry would be
    // touched again.
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);
}

} // namespace
