/*
 * Records component callbacks as text and compares them with the order the engine is expected to
 * keep. Awake and OnEnable run inside the call that adds or activates a component, while Start and
 * the updates wait for Engine::Step. Destroys and scene loads are only requested by their calls
 * and are applied by the step, so references stay valid until then. The later tests cover errors
 * in callbacks, injection before Awake and objects that survive a scene load.
 */
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
std::vector<std::string> g_calls;

// Records every callback as "<object>.<callback>".
class Recorder : public Component {
public:
    // Optional hooks that let a test act from inside a callback; each runs after its callback has
    // been recorded.
    std::function<void(Recorder&)> onAwake, onUpdate, onDestroy;

protected:
    void Record(const char* what) { g_calls.push_back(Name() + "." + what); }
    // Hooks set through the reference returned by AddComponent come too late for this call when
    // the object is active, because Awake has then already run.
    void Awake() override {
        Record("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Returns the calls recorded so far and leaves the log empty, so each comparison covers only
    // what happened since the last one.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
    Engine engine;
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(Lifecycle, CallbacksRunInEngineOrder) {
    auto& a = GameObject::Create("a");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    engine.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
    SceneManager::Destroy(&a);
    EXPECT_TRUE(Take().empty()) << "destroy is deferred";
    // The object still gets a full frame of updates before the end of the step disables and
    // destroys it.
    engine.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    auto& parent = GameObject::Create("p");
    parent.SetActive(false);
    auto& child = GameObject::Create("c", &parent.GetTransform());
    // The child's own switch is on, but its parent is off, so even Awake is held back.
    child.AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    engine.Step(1 / 60.f);
    EXPECT_TRUE(Take().empty()) << "no Start or Update while inactive";
}

TEST_F(Lifecycle, ChildSwitchedOffStaysOffWhenParentToggles) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.GetTransform());
    child.AddComponent<Recorder>();
    child.SetActive(false);
    // Drops the calls made during setup, so that only the parent's toggling is checked.
    Take();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabled) {
    auto& o = GameObject::Create("o");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>();
    // Switched off before the object is activated: activation then brings Awake alone, and
    // OnEnable follows when the component is switched on.
    r.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"o.Awake"}));
    r.SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"o.OnEnable"}));
}

TEST_F(Lifecycle, ObjectCreatedInUpdateStartsNextFrame) {
    auto& spawner = GameObject::Create("s");
    auto& r = spawner.AddComponent<Recorder>();
    bool spawned = false;
    r.onUpdate = [&](Recorder&) {
        if (!spawned) {
            spawned = true;
            // Awake and OnEnable run right here, in the middle of the spawner's Update. The new
            // component then sits out the rest of the frame, so it gets no LateUpdate until it has
            // started.
            GameObject::Create("n").AddComponent<Recorder>();
        }
    };
    Take();
    engine.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Calls{"s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
    engine.Step(1 / 60.f);
    // This frame has its first fixed step, and Start comes before a component's first FixedUpdate.
    EXPECT_EQ(Take(), (Calls{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedInsideCallbacksIsSafeAndCascades) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    auto& child = GameObject::Create("bc", &b.GetTransform());
    auto& ra = a.AddComponent<Recorder>();
    b.AddComponent<Recorder>();
    // The child is destroyed only because its parent b is, so this hook also depends on the
    // cascade.
    child.AddComponent<Recorder>().onDestroy = [](Recorder&) {
        // Destroying more from OnDestroy is applied in the same end of frame.
        auto& late = GameObject::Create("late");
        SceneManager::Destroy(&late);
    };
    // The raw references dangle after the step; these Refs can still be asked whether their
    // objects exist.
    const Ref<GameObject> refA(&a), refB(&b), refChild(&child);
    ra.onUpdate = [&](Recorder& self) {
        SceneManager::Destroy(&b);
        SceneManager::Destroy(&b); // twice is harmless
        // An object may request its own destruction from its Update, since nothing is freed until
        // the frame ends.
        SceneManager::Destroy(&self.GetGameObject());
    };
    engine.Step(1 / 60.f);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refChild);
    EXPECT_EQ(SceneManager::FindGameObject("late"), nullptr);
    // A count of zero covers a, b, the child and also "late", which was created and destroyed
    // while the destroys were being applied.
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, RefReadsNullOnlyAfterTheEndOfFrame) {
    auto& o = GameObject::Create("o");
    Ref<Recorder> ref(&o.AddComponent<Recorder>());
    SceneManager::Destroy(&o);
    EXPECT_TRUE(ref) << "valid until the end of the frame";
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // A new object may reuse the slot; the old reference must not see it.
    auto& reused = GameObject::Create("reused");
    reused.AddComponent<Recorder>();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    auto& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>();
    Take();
    SceneManager::Destroy(&r);
    // Start and the updates still run in this frame, before the component is removed at its end.
    engine.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Calls{"o.Start", "o.Update", "o.LateUpdate", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(&o));
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedAndTheGameGoesOn) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    auto& bad = GameObject::Create("bad");
    // The failing object is created before the good one, so the exception is thrown before the
    // good one's Update has had its turn.
    bad.AddComponent<Recorder>().onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject::Create("good").AddComponent<Recorder>();
    Take();
    engine.Step(1 / 60.f);
    const auto calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
    ASSERT_EQ(errors.size(), 1u);
    // The logged line names the object as well as the exception's text.
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

namespace {
struct Settings {
    // A recognisable value, so that Awake can tell a properly built object from a bare pointer.
    int value = 7;
};

struct Injected : Component {
    Settings* settings = nullptr;
    bool settingsSeenInAwake = false;
    void Construct(Settings& s) { settings = &s; }
    // Has the scope look up the parameters of Construct and call it on this component.
    void InjectDependencies(di::Scope& scope) override { scope.Inject(this, &Injected::Construct); }
    // Notes whether injection had already happened when Awake ran; a later injection would leave
    // this false.
    void Awake() override { settingsSeenInAwake = settings && settings->value == 7; }
};
} // namespace

TEST_F(Lifecycle, TemplatesInjectEveryComponentBeforeAnyAwake) {
    // The builder adds two components in turn. Awake must wait until the whole tree is built and
    // injected, although AddComponent on an active object normally wakes the component at once.
    Templates::Register("pair", [](GameObject& root) {
        root.AddComponent<Injected>();
        GameObject::Create("child", &root.GetTransform()).AddComponent<Injected>();
    });
    di::Scope scope;
    scope.Register<Settings>();
    GameObject* root = Templates::Instantiate("pair", nullptr, &scope);
    ASSERT_NE(root, nullptr);
    std::vector<Injected*> all;
    // The search includes the root itself, which makes two.
    root->GetComponentsInChildren(all);
    ASSERT_EQ(all.size(), 2u);
    for (auto* c : all) {
        EXPECT_TRUE(c->settingsSeenInAwake);
    }
    // An unregistered name gives null instead of an empty object.
    EXPECT_EQ(Templates::Instantiate("missing"), nullptr);
}

TEST_F(Lifecycle, SceneLoadAppliesBetweenFramesAndKeepsPersistentObjects) {
    int builds = 0;
    SceneManager::RegisterScene("Game", [&](Scene&) {
        ++builds;
        GameObject::Create("scene-object").AddComponent<Recorder>();
    });
    auto& keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    const Ref<GameObject> keeperRef(&keeper), doomed(&GameObject::Create("doomed"));
    // Only queues the load; the builder first runs during the next step.
    SceneManager::LoadScene("Game");
    EXPECT_EQ(builds, 0);
    engine.Step(1 / 60.f);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(doomed);
    EXPECT_NE(SceneManager::FindGameObject("scene-object"), nullptr);
    // Loading the scene that is already active rebuilds it instead of being ignored.
    SceneManager::LoadScene("Game");
    engine.Step(1 / 60.f);
    EXPECT_EQ(builds, 2);
    // One root means that the first build's object is gone, and that the kept object is not listed
    // among the active scene's roots.
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects().size(), 1u);
}
