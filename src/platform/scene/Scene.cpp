#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace stopgo::platform {

Scene::~Scene() {
    // Children before parents, so no Transform outlives the objects it points at.
    while (!_objects.empty()) {
        _objects.pop_back();
    }
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (!object->GetTransform().Parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

} // namespace stopgo::platform
