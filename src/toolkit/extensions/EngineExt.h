#pragma once

#include "platform/core/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace stopgo::platform {
struct RoutineHandle;
}

namespace stopgo::toolkit {

// Small operations on engine objects. A plain pointer must point at a live object (null is fine);
// ask through a Ref about an object that may have been destroyed.
class EngineExt {
public:
    // False for null, else whether the component is enabled and its object active in the hierarchy.
    static bool IsActive(const platform::Component* component);
    // False for null, else whether the object is active in the hierarchy.
    static bool IsActive(const platform::GameObject* object);
    // False once the referenced object is destroyed (or for an unset reference).
    template <class T> static bool IsActive(const platform::Ref<T>& ref) { return IsActive(ref.Get()); }

    // The rotation with its X angle (2·atan(x/w), degrees) clamped to [minX, maxX], y and z divided
    // by w and w set to 1 (not normalised; a Transform normalises it). w == 0 is returned unchanged.
    static glm::quat ClampXAxis(glm::quat rotation, float minX, float maxX);

    static bool Contains(platform::LayerMask mask, int layer) { return mask.Contains(layer); }
    // The layer of a one-layer mask (the highest set bit of any other); -1 for an empty mask.
    static int MaskToLayer(platform::LayerMask mask);

    // Colour from six hex digits "rrggbb" (either case), alpha 1. Anything else is logged and gives
    // opaque white.
    static glm::vec4 HexToColor(std::string_view hex);
    // Each channel moved toward the target by at most step.
    static glm::vec4 MoveTowards(glm::vec4 color, glm::vec4 target, float step);

    // Stops the routine on its owner when there is an owner.
    static void Stop(platform::RoutineHandle& routine, platform::Component* owner);

    // name + "_" + a new random GUID text ("8-4-4-4-12" lower-case hex), drawn from the engine's
    // random source so a recorded run replays the same ids.
    static std::string GenerateUniqueId(std::string_view name);
    static std::string GenerateUniqueId(const platform::GameObject& object) {
        return GenerateUniqueId(object.Name());
    }
    static std::string GenerateUniqueId(const platform::Component& component) {
        return GenerateUniqueId(component.Name());
    }
    // name + "_" + (instance id + a random int in [0, 2147483647)), the sum wrapping as a 32-bit int.
    static std::string GenerateUniqueIdByName(const platform::GameObject& object);
    static std::string GenerateUniqueIdByName(const platform::Component& component);

    template <class T> static T& AddComponent(platform::GameObject& object) {
        return object.AddComponent<T>();
    }
    // The object's T, added when it has none.
    template <class T> static T& GetAddComponent(platform::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) {
            return *existing;
        }
        return object.AddComponent<T>();
    }

    // The first T on the object or its parents, nearest first; inactive objects only when asked.
    template <class T>
    static T* GetComponentInParent(const platform::GameObject& object, bool includeInactive) {
        for (const platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            const platform::GameObject& current = t->GetGameObject();
            if (!includeInactive && !current.ActiveInHierarchy()) {
                continue;
            }
            if (T* found = current.GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // A uniformly drawn value of an enumeration whose values are 0 .. count - 1.
    template <class E> static E RandomEnumValue(int count) {
        static_assert(std::is_enum_v<E>);
        return static_cast<E>(platform::Random::Range(0, count));
    }

    // "TypeName:: (object name) ", the prefix of the toolkit's set-up errors.
    static std::string ComponentName(const platform::Component& component);
    static std::string ComponentName(std::string_view typeName, std::string_view objectName);
    // Logs the error ComponentName + "Component not assigned in the inspector".
    static void ComponentNotAssigned(const platform::Component& component);

    // The unqualified class name of a polymorphic object ("ABMover").
    static std::string ShortTypeName(const std::type_info& type);
};

} // namespace stopgo::toolkit
