#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stopgo::platform {

class GameObject;
namespace di {
class Scope;
}

// A named set of scene objects; owns them. Built by code (a registered builder) and replaced
// as a whole by a scene load, except objects moved to the persistent scene.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Root objects in creation order.
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return _objects.size(); }

    // The container that injects objects built while this scene loads (its lifetime scope). Not owned;
    // an unload disposes it once every object of the scene has heard OnDisable and OnDestroy.
    di::Scope* InjectionScope() const { return _injectionScope; }
    void SetInjectionScope(di::Scope* scope) { _injectionScope = scope; }

private:
    friend class SceneManager;
    friend struct SceneInternals;
    friend class GameObject;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    di::Scope* _injectionScope = nullptr;
};

} // namespace stopgo::platform
