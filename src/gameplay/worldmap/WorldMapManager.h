#pragma once

#include "gameplay/worldmap/LevelCamera.h"
#include "gameplay/worldmap/LevelState.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/singletons/Singleton.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::platform {
class GameObject;
class Material;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class CloudPointsManager;
class GameManager;

// The world map between levels: the camera first looks at the level before the current one, then
// glides to the current level, the markers and attraction boxes catch up and the map screen's
// button appears. Moving on from the map skips to that end state and loads the next normal level.
class WorldMapManager final : public toolkit::UtilityPlugin::Singleton<WorldMapManager> {
public:
    struct Parts {
        platform::GameObject* worldMap = nullptr;  // the map content switched on and off
        platform::GameObject* baseLevel = nullptr; // the map opens only while it is active
        platform::Transform* cameraFollowTarget = nullptr;
        platform::GameObject* visualsRoot = nullptr;
        CloudPointsManager* cloudPointsManager = nullptr;
        std::vector<LevelCamera> cameraPoints;
        // Finished, current, next and locked markers.
        std::array<std::shared_ptr<platform::Material>, 4> markerMaterials;
        float attractionAnimationStartDelay = 0.3f;
        std::string attractionParticlesPrefab; // template id; empty: no particles
        float cameraTransitionDuration = 1.f;
        float cameraTransitionDelay = 1.7f;
    };

    static toolkit::SignalsFramework::Signal<>& OnMapRoutineStarted();
    static toolkit::SignalsFramework::Signal<int>& MapLevelUpdated();
    static toolkit::SignalsFramework::Signal<>& ShowButtons();
    static toolkit::SignalsFramework::Signal<int>& UpdateBoxes();

    // Starts this visit's map routine once; with no map yet the request waits for the map's start.
    static void StartWorldMap();
    static void LoadWorldMap();
    static void DisableWorldMap();
    static bool IsMapLoaded();
    static bool IsRoutineRequireStart();

    explicit WorldMapManager(Parts parts);

    void EnableVisuals();
    // The player moves on: the end state at once when the routine still runs, then the next level.
    void SwitchToLevel();
    void TransitionToLevel(int level, bool smooth, std::function<void()> callback);
    glm::vec3 GetCameraPointTransform(int level) const;
    void SetCameraPoints(std::vector<LevelCamera> cameraPoints);
    std::shared_ptr<platform::Material> GetMaterialByState(LevelState state) const;
    float AttractionAnimationStartDelay() const { return _attractionAnimationStartDelay; }
    const std::string& AttractionParticlesPrefab() const { return _attractionParticlesPrefab; }
    platform::GameObject* BaseLevel() const;

    bool IsRoutineRunning() const { return _routineRunning; }

    // The index (into levels as stored) of the camera point for level: the highest level number at
    // most level, the lowest one when all are above it; -1 for none.
    static int ChooseCameraPoint(const std::vector<int>& levels, int level);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static platform::Routine MapRoutine(WorldMapManager* self);
    static void EnsureAdWatchHandler();
    platform::Tween MoveCameraTarget(int level, bool smooth);

    platform::Ref<platform::GameObject> _worldMap;
    platform::Ref<platform::GameObject> _baseLevel;
    platform::Ref<platform::Transform> _cameraFollowTarget;
    platform::Ref<platform::GameObject> _visualsRoot;
    platform::Ref<CloudPointsManager> _cloudPointsManager;
    std::vector<LevelCamera> _cameraPoints;
    std::array<std::shared_ptr<platform::Material>, 4> _markerMaterials;
    float _attractionAnimationStartDelay;
    std::string _attractionParticlesPrefab;
    float _cameraTransitionDuration;
    float _cameraTransitionDelay;
    platform::Ref<GameManager> _gameManager;
    platform::RoutineHandle _mapRoutine;
    bool _routineStarted = false; // once per visit, even after it has ended
    bool _routineRunning = false; // cleared when it ends, so a later close changes nothing
    platform::Tween _cameraMove;
    platform::Subscription _lobbyClosed;
};

} // namespace stopgo::gameplay
