/*
 * Declares the scene object that owns its components and answers typed lookups over them and over
 * the Transform tree. AddComponent hands the new component to Attach, which may wake it at once.
 * The lookups are templates that test each component with dynamic_cast, and the child and parent
 * searches repeat the single-object lookup along the tree.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace stopgo::platform {

class Scene;

// A named scene object with a Transform and owned components. Created by Create (or a template) and
// owned by its scene; destroyed through SceneManager::Destroy at the end of the frame.
class GameObject final : public Object {
public:
    // Creates an object in the parent's scene (or the active scene) with its Transform.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Propagates OnEnable/OnDisable through the hierarchy as the effective state changes.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    bool IsDestroyPending() const { return _destroyPending; }

    // T's constructor runs before the component has a game object, so work that needs one belongs
    // in Awake. With no batch open and the object active, Awake and OnEnable have already run when
    // this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            // The cast also matches base classes and interfaces, and the earliest added match
            // wins. A component queued for destruction is skipped, although Components() still
            // lists it.
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_destroyPending) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        // Matches are appended and out is not cleared, which lets GetComponentsInChildren gather a
        // whole subtree in one vector.
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_destroyPending) {
                out.push_back(typed);
            }
        }
    }

    // Depth-first from this object, in sibling order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // The test repeats at each level: an inactive child returns null for its own subtree and
        // the search goes on with its next sibling.
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (auto* child : _transform->Children()) {
            if (auto* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        GetComponents(out);
        for (auto* child : _transform->Children()) {
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    // Starts with this object, then climbs to the root. Unlike the child searches it ignores
    // whether the objects are active.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->Parent()) {
            if (auto* found = t->GetGameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class SceneManager;
    friend struct SceneInternals;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _tearingDown = false; // taken into a teardown's list
    // Not owning: the scene's list owns this object. Moving the object to another scene rewrites
    // this pointer.
    Scene* _scene = nullptr;
    // Points at the first entry of _components, which the constructor puts there.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace stopgo::platform
