/*
 * Builds game objects inside a scene's list and passes changes on to SceneManager. Create stores
 * the object and links its Transform to the parent, while Attach and SetActive leave it to
 * SceneManager which callbacks run.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/SceneManager.h"

namespace stopgo::platform {

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {
    // The Transform skips Attach, so it gets no dispatch slot and joins no batch.
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go first (last added first), the Transform last.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &SceneManager::ActiveScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    scene->_objects.push_back(std::move(object));
    if (parent) {
        ref._transform->_parent = parent;
        parent->_children.push_back(ref._transform);
    }
    return ref;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
        if (!t->GetGameObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Only the effective state matters to callbacks. Under an inactive parent both was and now are
    // false, so just the flag changes.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (was != now) {
        SceneManager::OnHierarchyActiveChanged(*this, now);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    SceneManager::OnComponentAdded(ref);
}

} // namespace stopgo::platform
