#pragma once

#include "frame/staticdata/AttractionParameters.h"
#include "gameplay/finish/AttractionGeneric.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// Loads the level's attraction beyond the end of the road and stands it on a round platform sized to
// it. The attraction is an asset loaded on demand: it arrives on a later frame than the request.
class AttractionSpawner final : public platform::Component {
public:
    static constexpr std::string_view kPlatformTemplate = "Gameplay/AttractionPlatform";

    const std::string& PlatformTemplate() const { return _platformTemplate; }
    void SetPlatformTemplate(std::string id) { _platformTemplate = std::move(id); }

    // Starts loading parameters.AssetObject under parent (nothing when parameters.Use is false). The
    // points are in world space. A load still under way, and an attraction already there, are
    // dropped first, so only the latest request ever stands in the level.
    void InstantiateAttraction(const frame::AttractionParameters& parameters, glm::vec3 attractionPoint,
                               glm::vec3 finishPoint, platform::Transform* parent);
    // Destroys the attraction and its platform, or cancels its load.
    void ReleaseAttraction();

    // Null while none is loaded.
    AttractionGeneric* Attraction() const { return _attraction.Get(); }
    platform::Transform* AttractionTransform() const;
    bool IsLoading() const { return _loadPending; }

private:
    platform::Routine Load();
    void OnAttractionLoaded(platform::GameObject& instance);
    void PlacePlatform(const AttractionGeneric& attraction);

    std::string _platformTemplate{kPlatformTemplate};
    std::string _asset; // the asset requested; empty once released
    frame::AttractionParameters _parameters;
    platform::Ref<AttractionGeneric> _attraction;
    platform::Ref<platform::GameObject> _platform;
    platform::Ref<platform::Transform> _parent;
    glm::vec3 _attractionPoint{0.f};
    glm::vec3 _finishPoint{0.f};
    platform::RoutineHandle _loading;
    bool _loadPending = false;
};

} // namespace stopgo::gameplay
