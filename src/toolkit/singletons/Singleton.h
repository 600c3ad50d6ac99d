#pragma once

#include "platform/core/StaticReset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

#include <mutex>

namespace stopgo::toolkit::UtilityPlugin {

// Gives a scene component type one shared instance any code can reach without a reference: the
// first request finds it among the active objects of the loaded scenes and keeps it; once that
// object is destroyed (a scene reload) the next request finds the new scene's one. The cache holds
// a weak reference, so it never dangles. Creates and logs nothing.
//
// Derive as `class GameManager : public Singleton<GameManager>`. T may also be an interface that a
// component implements, for lookups from a layer that cannot name the component's class.
template <class T> class Singleton : public platform::Component {
public:
    // The cached instance, searching when there is none (or it was destroyed); null when the scene
    // has no active T, in which case the next request searches again.
    static T* Instance() {
        auto& cache = GetCache();
        std::lock_guard<std::mutex> guard(cache.lock);
        if (!cache.object) {
            cache.instance = platform::SceneManager::FindObjectOfType<T>();
            cache.object =
                platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(cache.instance));
        }
        return cache.object ? cache.instance : nullptr;
    }

    static T* InstanceNoVerbose() { return Instance(); }

    // Whether an instance is cached and alive; never searches.
    static bool ObjectExists() {
        auto& cache = GetCache();
        std::lock_guard<std::mutex> guard(cache.lock);
        return static_cast<bool>(cache.object);
    }

protected:
    Singleton() = default;

private:
    struct Cache {
        std::mutex lock;
        platform::Ref<platform::Component> object;
        T* instance = nullptr; // valid exactly while object is
    };

    static Cache& GetCache() {
        static Cache cache;
        static platform::StaticResetHook reset{[] {
            std::lock_guard<std::mutex> guard(cache.lock);
            cache.object.Reset();
            cache.instance = nullptr;
        }};
        return cache;
    }
};

} // namespace stopgo::toolkit::UtilityPlugin
