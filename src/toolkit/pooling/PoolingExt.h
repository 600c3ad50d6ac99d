#pragma once

#include "toolkit/pooling/IGenericPoolElement.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <type_traits>

namespace stopgo::toolkit {

class AutoPooler;
class GenericPooler;
class PoolerPreWarmer;

// Reaches the scene's poolers from anywhere: `auto* fx = PoolingExt::Pool<ParticleFX>("CoinBurst");`.
// Each pooler registers itself when created; the references are weak, so after a scene reload the
// new scene's poolers take over and a destroyed one is never called.
class PoolingExt {
public:
    // Takes a commissioned element of the template from the generic pooler, as the component type
    // asked for (the element itself, or the first such component on its object or children). Null,
    // with an error line, when no generic pooler exists or the template yields no element.
    template <class T> static T* Pool(std::string_view templateId) {
        IGenericPoolElement* element = PoolElement(templateId);
        if (!element) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<IGenericPoolElement, T>) {
            if (auto* typed = dynamic_cast<T*>(element)) {
                return typed;
            }
        }
        return FindComponent<T>(*element);
    }
    static IGenericPoolElement* PoolElement(std::string_view templateId);

    // Through the auto pooler when the element uses it, else through the generic pooler. A missing
    // pooler is an error line.
    static void ReturnToPool(IGenericPoolElement& element);
    // Through the element's pooler when it exists; otherwise nothing.
    static void RemoveFromPool(IGenericPoolElement& element);

    static void SustainPool(std::string_view templateId, int count, glm::vec3 position);
    static void SustainAutoPool(std::string_view templateId, int count, glm::vec3 position);

    // The registered components, or null.
    static toolkit::AutoPooler* AutoPooler();
    static toolkit::GenericPooler* GenericPooler();
    static PoolerPreWarmer* PoolPreWarmer();

    // Called by the components when they are created.
    static void SetAutoPooler(toolkit::AutoPooler* pooler);
    static void SetGenericPooler(toolkit::GenericPooler* pooler);
    static void SetPoolPreWarmer(PoolerPreWarmer* preWarmer);

private:
    template <class T> static T* FindComponent(IGenericPoolElement& element);
};

} // namespace stopgo::toolkit

#include "platform/scene/GameObject.h"

namespace stopgo::toolkit {

template <class T> T* PoolingExt::FindComponent(IGenericPoolElement& element) {
    platform::GameObject& object = element.ElementObject();
    if (auto* own = object.GetComponent<T>()) {
        return own;
    }
    return object.GetComponentInChildren<T>(true);
}

} // namespace stopgo::toolkit
