/*
 * Runs the life of components: wakes them, drives their frame callbacks and tears them down with
 * their objects. One shared state holds the two scenes, the dispatch list that the frame passes
 * walk by index, and the requests left by Destroy and LoadScene. EndOfFrame carries out those
 * requests and then compacts the list. Components added inside a batch wait for the outermost
 * EndBatch, which wakes them after injection. Callbacks go through ComponentDispatch, which logs
 * exceptions, so one failing component does not stop a pass.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"
#include "platform/routine/RoutineRunner.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace stopgo::platform {

namespace {
// Marks a component that holds no dispatch slot: a Transform, or one already removed from the
// list.
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

// Components added between a BeginBatch and its EndBatch. They are held weakly, so one destroyed
// before the batch ends is passed over.
struct Batch {
    struct Made {
        Ref<Component> component;
        bool injected = false; // by an inner batch's own scope: only to wake
    };
    di::Scope* scope = nullptr;
    std::vector<Made> created; // in creation order, which is also the order they wake in
};

struct SceneState {
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<Component*> dispatch; // every non-Transform component, in creation order
    // Number of null entries in dispatch, kept in step by RemoveFromDispatch and reset by
    // CompactDispatch.
    std::size_t dispatchHoles = 0;
    std::vector<Ref<GameObject>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    std::optional<std::string> pendingLoad;
    std::vector<Batch> batches;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// The exception ends here, and flags the caller set before the call stay set. A callback that
// throws therefore counts as having run and is not repeated.
template <class Fn> void Guarded(Component& c, const char* callback, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[") + callback + "] " + c.Name() + ": unhandled exception: " + e.what());
    } catch (...) {
        Log::Error(std::string("[") + callback + "] " + c.Name() + ": unhandled exception");
    }
}

// Pre-order walk of an object and its descendants.
template <class Fn> void ForEachInSubtree(GameObject& root, Fn&& fn) {
    fn(root);
    // Index loop: a callback may add children.
    auto& children = root.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ForEachInSubtree(children[i]->GetGameObject(), fn);
    }
}

// Takes a snapshot, so the caller can edit the scene lists while going through the result.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    ForEachInSubtree(root, [&](GameObject& o) { out.push_back(&o); });
}

// Clear keeps the registered builders, so the hook drops them separately.
[[maybe_unused]] StaticResetHook resetHook{[] {
    SceneManager::Clear();
    State().builders.clear();
}};
} // namespace

// Helpers that reach the scene classes' private state.
struct SceneInternals {
    // Calls fn on every enabled component, after its Start if it has not started yet; components
    // added during this pass get their Start and their call next time.
    template <class Fn> static void StartThen(Fn&& fn) {
        auto& d = State().dispatch;
        // The bound is fixed before the first callback. A callback may append and make the vector
        // reallocate, which is why entries are read by index each time and no iterator is kept.
        const std::size_t n = d.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (auto* c = d[i]; c && c->_enableCalled) {
                if (!c->_started) {
                    c->_started = true;
                    ComponentDispatch::Start(*c);
                }
                // Start may have disabled or destroyed the component. If its memory were freed by
                // DestroyImmediate, c could not be read, so Start must not destroy its own object
                // that way.
                if (c->_enableCalled) {
                    fn(*c);
                }
            }
        }
    }

    // Leaves a null in place of the component and shifts nothing, so a pass under way neither
    // skips a neighbour nor calls one twice. The slot is checked against &c first, and a second
    // call does nothing.
    static void RemoveFromDispatch(Component& c) {
        auto& s = State();
        if (c._dispatchIndex != kNoIndex && c._dispatchIndex < s.dispatch.size() &&
            s.dispatch[c._dispatchIndex] == &c) {
            s.dispatch[c._dispatchIndex] = nullptr;
            ++s.dispatchHoles;
        }
        c._dispatchIndex = kNoIndex;
    }

    // Closes the holes while keeping the order. With [A, null, B], A keeps index 0, B moves to 1
    // and the size becomes 2. It must not run during a pass, because entries change place.
    static void CompactDispatch() {
        auto& s = State();
        if (s.dispatchHoles == 0) {
            return;
        }
        std::size_t w = 0;
        for (std::size_t r = 0; r < s.dispatch.size(); ++r) {
            if (auto* c = s.dispatch[r]) {
                c->_dispatchIndex = w;
                s.dispatch[w++] = c;
            }
        }
        s.dispatch.resize(w);
        s.dispatchHoles = 0;
    }

    // Moves ownership to the caller without freeing the object, so its address and id stay valid.
    // Returns null when the scene's list does not hold it.
    static std::unique_ptr<GameObject> TakeFromScene(GameObject& object) {
        auto& objects = object.GetScene()->_objects;
        // From the back: a subtree goes children first, and children come after their parents, so
        // the object is near the end and a level of thousands clears in linear time.
        auto found =
            std::find_if(objects.rbegin(), objects.rend(), [&](const auto& p) { return p.get() == &object; });
        if (found == objects.rend()) {
            return nullptr;
        }
        // The base of a reverse iterator lies one past its element. For a match at index 3, base()
        // points at 4 and prev gives 3.
        const auto it = std::prev(found.base());
        auto owned = std::move(*it);
        objects.erase(it);
        return owned;
    }

    // Adds the objects under root not yet in doomed (as weak references), marking them for destroy.
    static void CollectDoomed(GameObject& root, std::vector<Ref<GameObject>>& doomed) {
        ForEachInSubtree(root, [&](GameObject& o) {
            o._destroyPending = true;
            // _destroyPending may already be set by Destroy, so a separate flag tells whether the
            // object is in a list. Without it a nested root, or a later round, would add the
            // object twice.
            if (!o._tearingDown) {
                o._tearingDown = true;
                doomed.emplace_back(&o);
            }
        });
    }

    // Every component of the objects hears OnDisable, then every one OnDestroy, and only then is
    // anything freed: a callback may destroy other objects, add components or create children under
    // a dying object (they die with it), and a service scope released when its holder is freed
    // outlives every callback. The walks hold weak references and index the live lists, so nothing
    // freed or reallocated meanwhile is touched.
    // scope: the unloading scene's service scope, disposed after every callback and before anything is
    // freed, so no object of the scene outlives its services whatever the order it was created in.
    static void DestroyAll(const std::vector<Ref<GameObject>>& roots, di::Scope* scope = nullptr) {
        // A callback that keeps switching something back on is given up on after this many rounds.
        constexpr int kMaxRounds = 8;
        std::vector<Ref<GameObject>> doomed;
        for (const auto& ref : roots) {
            if (auto* root = ref.Get()) {
                CollectDoomed(*root, doomed);
            }
        }
        // A further round is needed when a callback made new work. If OnDestroy creates a child
        // under a dying object, the child is collected at the end of round one and its components
        // hear their callbacks in round two.
        for (int round = 0; round < kMaxRounds; ++round) {
            for (std::size_t i = 0; i < doomed.size(); ++i) {
                ForEachComponent(doomed[i], [](Component& c) {
                    if (c._enableCalled) {
                        // Cleared before the call, so a nested teardown of the same object does
                        // not send OnDisable again.
                        c._enableCalled = false;
                        ComponentDispatch::OnDisable(c);
                    }
                });
            }
            for (std::size_t i = 0; i < doomed.size(); ++i) {
                ForEachComponent(doomed[i], [](Component& c) {
                    if (c._awoken && !c._destroyCalled) {
                        c._destroyCalled = true;
                        ComponentDispatch::OnDestroy(c);
                    }
                });
            }
            // CollectDoomed appends to the list being walked, so the old size bounds the loop. The
            // same number then shows whether anything was added.
            const std::size_t before = doomed.size();
            for (std::size_t i = 0; i < before; ++i) {
                if (auto* o = doomed[i].Get()) {
                    CollectDoomed(*o, doomed);
                }
            }
            bool again = doomed.size() != before;
            // Even with no new objects, a callback may have enabled a component again or woken one
            // for the first time. Either still owes a closing callback.
            for (std::size_t i = 0; i < doomed.size() && !again; ++i) {
                ForEachComponent(doomed[i], [&](Component& c) {
                    again = again || c._enableCalled || (c._awoken && !c._destroyCalled);
                });
            }
            if (!again) {
                break;
            }
        }
        if (scope) {
            scope->Dispose();
        }
        // Anything whose parent lives on (a root, or one moved away by a callback) leaves it first.
        for (const auto& ref : doomed) {
            if (auto* o = ref.Get()) {
                // If P lives on and its child R dies with R's child C, only R is unlinked from P.
                // C keeps its link, since R is being torn down too.
                if (auto* parent = o->GetTransform().Parent();
                    parent && !parent->GetGameObject()._tearingDown) {
                    parent->DetachChild(&o->GetTransform());
                    o->GetTransform()._parent = nullptr;
                }
            }
        }
        // Children first (pre-order reversed), so no Transform outlives the objects it points at.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            if (auto* o = it->Get()) {
                // Slots are emptied before the object is freed, so a pass that is still running
                // finds null and not a dangling pointer.
                for (auto& c : o->_components) {
                    RemoveFromDispatch(*c);
                }
                auto owned = TakeFromScene(*o);
                owned.reset();
            }
        }
    }

    // Resolves the object and reads the component count anew at each step. The walk ends if a
    // callback frees the object, and it reaches components a callback adds.
    template <class Fn> static void ForEachComponent(const Ref<GameObject>& ref, Fn&& fn) {
        for (std::size_t k = 0;; ++k) {
            GameObject* o = ref.Get();
            if (!o || k >= o->_components.size()) {
                return;
            }
            fn(*o->_components[k]);
        }
    }

    static void DestroyNow(GameObject& root) { DestroyAll({Ref<GameObject>(&root)}); }

    static std::vector<Ref<GameObject>> RootRefs(const Scene& scene) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : scene.RootObjects()) {
            roots.emplace_back(root);
        }
        return roots;
    }

    // A component that never woke hears no OnDestroy. The erase at the end frees c, so nothing may
    // use it afterwards.
    static void DestroyComponentNow(Component& c) {
        if (c._enableCalled) {
            c._enableCalled = false;
            ComponentDispatch::OnDisable(c);
        }
        if (c._awoken) {
            ComponentDispatch::OnDestroy(c);
        }
        RemoveFromDispatch(c);
        auto& components = c.GetGameObject()._components;
        std::erase_if(components, [&](const auto& p) { return p.get() == &c; });
    }

    // An unknown name leaves the current scene untouched. Otherwise the old scene is fully torn
    // down before the builder runs, and a builder that throws still leaves the new scene active
    // with what was built so far.
    static void ApplyLoad(const std::string& name) {
        auto& s = State();
        auto it = s.builders.find(name);
        if (it == s.builders.end()) {
            Log::Error("[SceneManager] no scene named '" + name + "'");
            return;
        }
        DestroyAll(RootRefs(*s.active), s.active->InjectionScope());
        s.active = std::make_unique<Scene>(name);
        // The scope is not known yet, because the builder may set it on the scene. It is filled in
        // after the build, just before EndBatch injects.
        SceneManager::BeginBatch(nullptr);
        try {
            it->second(*s.active);
        } catch (const std::exception& e) {
            Log::Error("[SceneManager] building scene '" + name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("[SceneManager] building scene '" + name + "' failed");
        }
        // back() is taken to be the batch opened above, so a builder has to end each batch it
        // begins.
        s.batches.back().scope = s.active->InjectionScope();
        SceneManager::EndBatch();
    }
};

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

// Only notes the name, and EndOfFrame does the load. A second call before then replaces the first.
void SceneManager::LoadScene(std::string name) {
    State().pendingLoad = std::move(name);
}

bool SceneManager::IsLoadPending() {
    return State().pendingLoad.has_value();
}

Scene& SceneManager::ActiveScene() {
    return *State().active;
}

Scene& SceneManager::PersistentScene() {
    return *State().persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.GetTransform().Parent()) {
        Log::Warning("[SceneManager] DontDestroyOnLoad works on root objects only: " + object.Name());
        return;
    }
    MoveSubtreeToScene(object, State().persistent.get());
}

// Objects move in pre-order, so parents come before their children in the new list as well. Only
// the owning pointers move, so references to the objects stay valid.
void SceneManager::MoveSubtreeToScene(GameObject& root, Scene* scene) {
    if (!scene || root.GetScene() == scene) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (auto* o : subtree) {
        if (auto owned = SceneInternals::TakeFromScene(*o)) {
            o->_scene = scene;
            scene->_objects.push_back(std::move(owned));
        }
    }
}

void SceneManager::Destroy(GameObject* object) {
    if (!object || object->_destroyPending) {
        return;
    }
    // The whole subtree is marked but only its top is queued. A later Destroy on a child then
    // returns early, as the child goes with its ancestor.
    ForEachInSubtree(*object, [](GameObject& o) { o._destroyPending = true; });
    State().pendingObjects.emplace_back(object);
}

void SceneManager::Destroy(Component* component) {
    if (!component || component->_destroyPending) {
        return;
    }
    // The object keeps a raw pointer to its Transform, so that component may only go with the
    // object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("[SceneManager] a Transform cannot be destroyed on its own: " + component->Name());
        return;
    }
    component->_destroyPending = true;
    State().pendingComponents.emplace_back(component);
}

// Runs the full teardown inside this call. It also works on an object already queued by Destroy,
// whose queued weak reference then reads null.
void SceneManager::DestroyImmediate(GameObject* object) {
    if (object && Object::Find(object->Id())) {
        SceneInternals::DestroyNow(*object);
    }
}

// Searches the active scene before the persistent one, each in list order, and passes over
// inactive objects. With duplicate names the first match is returned.
GameObject* SceneManager::FindGameObject(std::string_view name) {
    auto& s = State();
    for (Scene* scene : {s.active.get(), s.persistent.get()}) {
        for (const auto& o : scene->_objects) {
            if (o->Name() == name && o->ActiveInHierarchy()) {
                return o.get();
            }
        }
    }
    return nullptr;
}

// Holds back waking for components added from here to the matching EndBatch. Batches nest, and new
// components join the innermost one.
void SceneManager::BeginBatch(di::Scope* scope) {
    State().batches.push_back(Batch{scope, {}});
}

void SceneManager::EndBatch() {
    auto& s = State();
    if (s.batches.empty()) {
        return;
    }
    // Taken off the stack before injecting. A component added during injection thus joins the
    // outer batch, or wakes at once if there is none.
    Batch batch = std::move(s.batches.back());
    s.batches.pop_back();
    if (batch.scope) {
        for (auto& made : batch.created) {
            if (auto* c = made.component.Get(); c && !made.injected) {
                made.injected = true;
                ComponentDispatch::Inject(*c, *batch.scope);
            }
        }
    }
    if (!s.batches.empty()) {
        // An inner template: woken with the outer batch, and injected once only (with its own scope,
        // or with the outer's when it has none).
        auto& outer = s.batches.back().created;
        // Appended after what the outer batch already holds. With outer [A] and inner [B, C], the
        // outer becomes [A, B, C] and wakes in that order.
        outer.insert(outer.end(), batch.created.begin(), batch.created.end());
        return;
    }
    // The marks are all cleared before the first Awake. An Awake that activates or enables a later
    // component of the batch would otherwise have no effect on it.
    for (auto& made : batch.created) {
        if (auto* c = made.component.Get()) {
            c->_inBatch = false;
        }
    }
    for (auto& made : batch.created) {
        if (auto* c = made.component.Get(); c && c->GetGameObject().ActiveInHierarchy()) {
            ActivateComponent(*c);
        }
    }
}

// Every component but a Transform gets a slot at the end of the dispatch list, even while
// inactive, so calls follow the order of adding and not of activation.
void SceneManager::OnComponentAdded(Component& c) {
    auto& s = State();
    if (!dynamic_cast<Transform*>(&c)) {
        c._dispatchIndex = s.dispatch.size();
        s.dispatch.push_back(&c);
    }
    if (!s.batches.empty()) {
        c._inBatch = true;
        s.batches.back().created.push_back({Ref<Component>(&c)});
        return;
    }
    if (c.GetGameObject().ActiveInHierarchy()) {
        ActivateComponent(c);
    }
}

// Safe to repeat: Awake runs once, and OnEnable only when the component is not already enabled.
// Awake does not depend on the component's own switch, so a disabled one still wakes with its
// active object.
void SceneManager::ActivateComponent(Component& c) {
    if (c._inBatch || c._destroyPending) {
        return;
    }
    // Awake may destroy this component at once, so c is read again only if the weak reference
    // still resolves.
    const Ref<Component> alive(&c);
    if (!c._awoken) {
        c._awoken = true;
        ComponentDispatch::Awake(c);
    }
    // Awake may also have disabled the component or deactivated its object, hence the fresh test
    // of both.
    if (alive && c._enabled && !c._enableCalled && c.GetGameObject().ActiveInHierarchy()) {
        c._enableCalled = true;
        ComponentDispatch::OnEnable(c);
    }
}

void SceneManager::OnHierarchyActiveChanged(GameObject& root, bool nowActive) {
    // Walk only the part whose effective state follows root: a child switched off itself stays off.
    auto walk = [nowActive](auto& self, GameObject& object) -> void {
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            if (nowActive) {
                ActivateComponent(c);
            } else if (c._enableCalled) {
                c._enableCalled = false;
                ComponentDispatch::OnDisable(c);
                // Comes after OnDisable, so routines started by that callback end as well.
                c.StopAllRoutines();
            } else {
                // SetEnabled(false) leaves routines running, so a disabled component may still
                // have some to stop when its object goes inactive.
                c.StopAllRoutines();
            }
        }
        auto& children = object.GetTransform().Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject& child = children[i]->GetGameObject();
            if (child._activeSelf) {
                self(self, child);
            }
        }
    };
    walk(walk, root);
}

// Entries are null where a component was removed since the last compaction, so callers must test
// each one.
const std::vector<Component*>& SceneManager::AllComponents() {
    return State().dispatch;
}

// Shares StartThen with RunUpdate, so whichever pass reaches a component first gives it its Start.
void SceneManager::RunFixedUpdate() {
    SceneInternals::StartThen([](Component& c) { ComponentDispatch::FixedUpdate(c); });
}

void SceneManager::RunUpdate() {
    SceneInternals::StartThen([](Component& c) { ComponentDispatch::Update(c); });
}

// Does not call Start. A component enabled after the last Update or FixedUpdate pass is left out
// until one of those has started it.
void SceneManager::RunLateUpdate() {
    auto& d = State().dispatch;
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (auto* c = d[i]; c && c->_enableCalled && c->_started) {
            ComponentDispatch::LateUpdate(*c);
        }
    }
}

void SceneManager::EndOfFrame() {
    auto& s = State();
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!s.pendingObjects.empty() || !s.pendingComponents.empty()) {
        // The queue is moved out first, so a Destroy made by a callback lands in the emptied queue
        // and is handled in the next round of the loop.
        auto components = std::move(s.pendingComponents);
        s.pendingComponents.clear();
        for (auto& ref : components) {
            if (auto* c = ref.Get()) {
                SceneInternals::DestroyComponentNow(*c);
            }
        }
        auto objects = std::move(s.pendingObjects);
        s.pendingObjects.clear();
        for (auto& ref : objects) {
            if (auto* o = ref.Get()) {
                SceneInternals::DestroyNow(*o);
            }
        }
    }
    // Comes after the pending destroys. The request is cleared before the load, so a LoadScene
    // made by the builder stays pending until the next EndOfFrame.
    if (s.pendingLoad) {
        const std::string name = std::move(*s.pendingLoad);
        s.pendingLoad.reset();
        SceneInternals::ApplyLoad(name);
    }
    SceneInternals::CompactDispatch();
}

namespace {
// Calls fn on every enabled component that exists now; components added meanwhile wait.
template <class Fn> void ForEachEnabled(const std::vector<Component*>& dispatch, Fn&& fn) {
    for (std::size_t i = 0, n = dispatch.size(); i < n; ++i) {
        if (auto* c = dispatch[i]; c && c->IsActiveAndEnabled()) {
            fn(*c);
        }
    }
}
} // namespace

void SceneManager::BroadcastApplicationPause(bool paused) {
    ForEachEnabled(State().dispatch,
                   [paused](Component& c) { ComponentDispatch::ApplicationPause(c, paused); });
}

void SceneManager::BroadcastApplicationFocus(bool focused) {
    ForEachEnabled(State().dispatch,
                   [focused](Component& c) { ComponentDispatch::ApplicationFocus(c, focused); });
}

void SceneManager::BroadcastApplicationQuit() {
    ForEachEnabled(State().dispatch, [](Component& c) { ComponentDispatch::ApplicationQuit(c); });
}

// Holes do not count: 10 entries with 2 holes give 8. Transforms are not in the list and so are
// not counted.
std::size_t SceneManager::LiveComponentCount() {
    return State().dispatch.size() - State().dispatchHoles;
}

// Drops pending requests first, as the objects they name go with their scenes. Both scenes are
// torn down in a single DestroyAll, so objects of either can still reach the other's during their
// callbacks. Registered builders stay.
void SceneManager::Clear() {
    auto& s = State();
    s.pendingLoad.reset();
    s.pendingObjects.clear();
    s.pendingComponents.clear();
    s.batches.clear();
    std::vector<Ref<GameObject>> roots = SceneInternals::RootRefs(*s.active);
    for (auto& ref : SceneInternals::RootRefs(*s.persistent)) {
        roots.push_back(std::move(ref));
    }
    // Only the active scene's scope is disposed here, after the callbacks of both scenes.
    SceneInternals::DestroyAll(roots, s.active->InjectionScope());
    s.active = std::make_unique<Scene>("Untitled");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.dispatch.clear();
    s.dispatchHoles = 0;
}

// --- guarded callbacks ---

void ComponentDispatch::TriggerEnter(Component& c, Collider& other) {
    Guarded(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}
void ComponentDispatch::TriggerExit(Component& c, Collider& other) {
    Guarded(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
}
void ComponentDispatch::Awake(Component& c) {
    Guarded(c, "Awake", [&] { c.Awake(); });
}
void ComponentDispatch::OnEnable(Component& c) {
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}
void ComponentDispatch::Start(Component& c) {
    Guarded(c, "Start", [&] { c.Start(); });
}
void ComponentDispatch::Update(Component& c) {
    Guarded(c, "Update", [&] { c.Update(); });
}
void ComponentDispatch::LateUpdate(Component& c) {
    Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
}
void ComponentDispatch::FixedUpdate(Component& c) {
    Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
}
void ComponentDispatch::OnDisable(Component& c) {
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}
void ComponentDispatch::OnDestroy(Component& c) {
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
}
void ComponentDispatch::ApplicationPause(Component& c, bool paused) {
    Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}
void ComponentDispatch::ApplicationFocus(Component& c, bool focused) {
    Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
}
void ComponentDispatch::ApplicationQuit(Component& c) {
    Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
}
// Failures are logged under "Construct". The component stays marked as injected after one, so it
// is not tried again and still wakes with its batch.
void ComponentDispatch::Inject(Component& c, di::Scope& scope) {
    Guarded(c, "Construct", [&] { c.InjectDependencies(scope); });
}

} // namespace stopgo::platform
