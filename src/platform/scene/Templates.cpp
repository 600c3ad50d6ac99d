/*
 * Keeps code factories in a map by id and builds game objects from them. Instantiate looks a
 * factory up and passes it to Build, which also takes a caller's own factory. Build puts creation
 * and the factory call into one SceneManager batch, so injection comes before Awake.
 */
#include "platform/scene/Templates.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <map>

namespace stopgo::platform {

namespace {
// Built on first use, so a Register call from another file's static initialiser finds the map
// ready.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
    static std::map<std::string, Templates::Factory, std::less<>> registry;
    return registry;
}
[[maybe_unused]] StaticResetHook resetHook{[] { Registry().clear(); }};
} // namespace

void Templates::Register(std::string id, Factory factory) {
    // Registering an id again replaces its factory.
    Registry()[std::move(id)] = std::move(factory);
}

bool Templates::Has(std::string_view id) {
    return Registry().contains(id);
}

std::vector<std::string> Templates::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, factory] : Registry()) {
        ids.push_back(id);
    }
    return ids;
}

GameObject* Templates::Instantiate(std::string_view id, Transform* parent, di::Scope* scope) {
    auto it = Registry().find(id);
    if (it == Registry().end()) {
        Log::Error("[Templates] unknown template '" + std::string(id) + "'");
        return nullptr;
    }
    return &Build(std::string(id), it->second, parent, scope);
}

GameObject& Templates::Build(std::string name, const Factory& factory, Transform* parent, di::Scope* scope) {
    // Opened before the root is created, so the root belongs to the batch too.
    SceneManager::BeginBatch(scope);
    GameObject& root = GameObject::Create(std::move(name), parent);
    // Whatever the builder throws, its batch closes: later objects must not wait in it forever.
    try {
        factory(root);
    } catch (const std::exception& e) {
        Log::Error("[Templates] building '" + root.Name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error("[Templates] building '" + root.Name() + "' failed");
    }
    SceneManager::EndBatch();
    // A factory that threw still yields the root, with whatever it had added.
    return root;
}

} // namespace stopgo::platform
