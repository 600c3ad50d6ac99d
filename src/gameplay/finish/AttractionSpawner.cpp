/*
 * Loads an attraction near the finish and puts a platform of matching width under it.
 * InstantiateAttraction stores the request and starts a routine, which a frame later creates the
 * object, positions it and then places the platform from its position and scale. One attraction is
 * handled at a time: a new request in use first releases the previous one, along with any load
 * still waiting.
 */
#include "gameplay/finish/AttractionSpawner.h"

#include "gameplay/finish/AttractionGeneric.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <glm/geometric.hpp>

namespace stopgo::gameplay {

namespace {
constexpr float kMinDistance = 0.00001f;

// Points closer together than kMinDistance give a zero vector, which avoids dividing by a length
// of zero.
glm::vec3 DirectionOrZero(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length < kMinDistance ? glm::vec3(0.f) : d / length;
}
} // namespace

platform::Transform* AttractionSpawner::AttractionTransform() const {
    auto* attraction = _attraction.Get();
    return attraction ? &attraction->GetTransform() : nullptr;
}

void AttractionSpawner::InstantiateAttraction(const frame::AttractionParameters& parameters,
                                              glm::vec3 attractionPoint, glm::vec3 finishPoint,
                                              platform::Transform* parent) {
    // A request that is not in use changes nothing, so an attraction placed earlier stays.
    if (!parameters.Use) {
        return;
    }
    // This has to precede the assignments below, because it clears _asset and _loadPending.
    ReleaseAttraction();
    _parameters = parameters;
    _asset = parameters.AssetObject;
    _attractionPoint = attractionPoint;
    _finishPoint = finishPoint;
    _parent = parent;
    _loadPending = true;
    _loading = StartRoutine(Load());
}

platform::Routine AttractionSpawner::Load() {
    // The asset arrives on a later frame, as an on-demand load does.
    co_await platform::NextFrame{};
    _loadPending = false;
    if (!_parent) {
        co_return; // the finish area it was meant for is gone
    }
    auto* scope = GetGameObject().GetScene() ? GetGameObject().GetScene()->InjectionScope() : nullptr;
    if (auto* instance = platform::Templates::Instantiate(_asset, _parent.Get(), scope)) {
        OnAttractionLoaded(*instance);
    }
}

void AttractionSpawner::OnAttractionLoaded(platform::GameObject& instance) {
    platform::Log::Info("LevelManager: OnAttractionLoaded, " + _asset);
    auto* attraction = instance.GetComponent<AttractionGeneric>();
    if (!attraction) {
        platform::Log::Error("[AttractionSpawner] '" + _asset + "' is not an attraction; it is not placed");
        platform::SceneManager::Destroy(&instance);
        return;
    }
    _attraction = attraction;
    auto& transform = instance.GetTransform();
    // The direction runs from the finish to the attraction point, so the object stands beyond that
    // point and looks back at it. With the finish at z = 0, the point at z = 10, a distance of 5
    // and no offset, it stands at z = 15.
    const glm::vec3 v = DirectionOrZero(_finishPoint, _attractionPoint);
    transform.SetPosition(_attractionPoint + v * _parameters.DistanceToObject + _parameters.OffsetPos);
    transform.LookAt(_attractionPoint);
    // Comes last because the platform takes its x and z from the attraction's final position.
    PlacePlatform(*attraction);
}

void AttractionSpawner::PlacePlatform(const AttractionGeneric& attraction) {
    auto* scope = GetGameObject().GetScene() ? GetGameObject().GetScene()->InjectionScope() : nullptr;
    auto* platformObject = platform::Templates::Instantiate(_platformTemplate, _parent.Get(), scope);
    if (!platformObject) {
        return;
    }
    _platform = platformObject;
    auto& transform = platformObject->GetTransform();
    const glm::vec3 at = attraction.GetTransform().Position();
    transform.SetPosition({at.x, _finishPoint.y, at.z});
    const auto* renderer = platformObject->GetComponentInChildren<platform::Renderer>(true);
    const float halfWidth = renderer ? renderer->WorldBounds().extents.x : 0.f;
    // Written as a negation so that a NaN width is turned away as well as zero; either would spoil
    // the division below.
    if (!(halfWidth > 0.f)) {
        platform::Log::Error("[AttractionSpawner] the platform '" + _platformTemplate +
                             "' has no width to size; it keeps its scale");
        return;
    }
    // The platform's diameter becomes the attraction's: its radius in its own units times its scale.
    const float diameter = attraction.PlatformRadius() * attraction.GetTransform().LocalScale().x * 2.f;
    // The bounds already include the current scale, so the factor multiplies that scale. A radius
    // of 0.7 at scale 33 gives a diameter of 46.2; with a half width of 1 the factor is 23.1. The
    // height keeps its scale.
    const float factor = diameter / (2.f * halfWidth);
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale({scale.x * factor, scale.y, scale.z * factor});
}

void AttractionSpawner::ReleaseAttraction() {
    // Stopping the load first keeps it from placing an attraction after the release.
    StopRoutine(_loading);
    _loadPending = false;
    if (auto* attraction = _attraction.Get()) {
        platform::SceneManager::Destroy(&attraction->GetGameObject());
    }
    if (auto* platformObject = _platform.Get()) {
        platform::SceneManager::Destroy(platformObject);
    }
    _attraction.Reset();
    _platform.Reset();
    _asset.clear();
}

} // namespace stopgo::gameplay
