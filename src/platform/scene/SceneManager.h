#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// The scene model's class-level state: the active scene, the persistent scene of objects that survive
// loads, the per-frame dispatch of component callbacks, deferred destroys and queued scene loads.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Scenes are built by code and loaded by name ("Game" is the game scene).
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    // Queues a load; it is applied between frames (EndOfFrame), replacing the active scene.
    static void LoadScene(std::string name);
    static bool IsLoadPending();
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    // Moves a root object (and its children) to the persistent scene.
    static void DontDestroyOnLoad(GameObject& object);

    // Deferred destroy: the object stays valid and keeps hearing events until the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys at once (scene unload, tests); prefer Destroy inside callbacks.
    static void DestroyImmediate(GameObject* object);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (auto* c : AllComponents()) {
            if (c && (includeInactive || c->IsActiveAndEnabled())) {
                if (auto* typed = dynamic_cast<T*>(c)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto* c : AllComponents()) {
            if (c && (includeInactive || c->IsActiveAndEnabled())) {
                if (auto* typed = dynamic_cast<T*>(c)) {
                    out.push_back(typed);
                }
            }
        }
        return out;
    }
    static GameObject* FindGameObject(std::string_view name);

    // Batches: objects built inside a batch get injected by the scope, then awoken and enabled
    // together when the outermost batch closes (how templates run Construct before Awake).
    static void BeginBatch(di::Scope* scope);
    static void EndBatch();

    // Engine side.
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void EndOfFrame(); // applies deferred destroys, then a queued scene load
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();
    static std::size_t LiveComponentCount();

    // Destroys every object of every scene at once (tests, process end).
    static void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    static const std::vector<Component*>& AllComponents();
    static void OnComponentAdded(Component& component);
    static void OnHierarchyActiveChanged(GameObject& root, bool nowActive);
    static void ActivateComponent(Component& component);
    static void MoveSubtreeToScene(GameObject& root, Scene* scene);
};

// Calls a component's engine callbacks with the engine's guard: an exception is logged with the
// object's name and the game goes on. Physics and UI use it to deliver their events.
class ComponentDispatch {
public:
    static void TriggerEnter(Component& component, Collider& other);
    static void TriggerExit(Component& component, Collider& other);
    static void Awake(Component& c);
    static void OnEnable(Component& c);
    static void Start(Component& c);
    static void Update(Component& c);
    static void LateUpdate(Component& c);
    static void FixedUpdate(Component& c);
    static void OnDisable(Component& c);
    static void OnDestroy(Component& c);
    static void ApplicationPause(Component& c, bool paused);
    static void ApplicationFocus(Component& c, bool focused);
    static void ApplicationQuit(Component& c);
    static void Inject(Component& c, di::Scope& scope);
};

} // namespace stopgo::platform
