/*
 * Runs the world map: it shows the map as it was one level back, then glides the camera target to
 * the current level and tells the markers, boxes and buttons to update. StartWorldMap begins this,
 * on a direct call or after an interstitial ad, and a request that comes before a map exists is
 * kept in a static flag until Start picks it up. MapRoutine does the timed part, and SwitchToLevel
 * cuts it short when the lobby closes, then loads the next level. The signals are static, so
 * subscribers need no map instance, and a static reset clears them.
 */
#include "gameplay/worldmap/WorldMapManager.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/worldmap/CloudPointsManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/Tweens.h"
#include "types/AdWatchedData.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace stopgo::gameplay {

using namespace platform;
using frame::Data::GameValues;
using frame::Data::Hub;
using toolkit::SignalsFramework::Signal;

namespace {

// Remembers a StartWorldMap call made while there was no map; Start consumes it, and OnDestroy and
// a static reset drop it.
bool& RoutineRequireStart() {
    static bool require = false;
    static StaticResetHook reset{[] { RoutineRequireStart() = false; }};
    return require;
}

Subscription& AdWatchHandler() {
    static Subscription handler;
    static StaticResetHook reset{[] { AdWatchHandler().Dispose(); }};
    return handler;
}

} // namespace

Signal<>& WorldMapManager::OnMapRoutineStarted() {
    static Signal<> signal;
    static StaticResetHook reset{[] { OnMapRoutineStarted().Clear(); }};
    return signal;
}

Signal<int>& WorldMapManager::MapLevelUpdated() {
    static Signal<int> signal;
    static StaticResetHook reset{[] { MapLevelUpdated().Clear(); }};
    return signal;
}

Signal<>& WorldMapManager::ShowButtons() {
    static Signal<> signal;
    static StaticResetHook reset{[] { ShowButtons().Clear(); }};
    return signal;
}

Signal<int>& WorldMapManager::UpdateBoxes() {
    static Signal<int> signal;
    static StaticResetHook reset{[] { UpdateBoxes().Clear(); }};
    return signal;
}

WorldMapManager::WorldMapManager(Parts parts)
    : _worldMap(parts.worldMap), _baseLevel(parts.baseLevel), _cameraFollowTarget(parts.cameraFollowTarget),
      _visualsRoot(parts.visualsRoot), _cloudPointsManager(parts.cloudPointsManager),
      _cameraPoints(std::move(parts.cameraPoints)), _markerMaterials(std::move(parts.markerMaterials)),
      _attractionAnimationStartDelay(parts.attractionAnimationStartDelay),
      _attractionParticlesPrefab(std::move(parts.attractionParticlesPrefab)),
      _cameraTransitionDuration(parts.cameraTransitionDuration),
      _cameraTransitionDelay(parts.cameraTransitionDelay) {}

bool WorldMapManager::IsMapLoaded() {
    return Instance() != nullptr;
}

bool WorldMapManager::IsRoutineRequireStart() {
    return RoutineRequireStart();
}

void WorldMapManager::EnsureAdWatchHandler() {
    // One handler for the whole run, whatever number of maps come and go; it holds no map, so it
    // never reaches one that is gone.
    if (AdWatchHandler().IsActive()) {
        // A second subscription would call StartWorldMap twice for each ad.
        return;
    }
    AdWatchHandler() = Hub::AdWatch.Subscribe([](const types::AdWatchedData& data) {
        // Other ad types do not start the map.
        if (data.AdType == types::AdType::Interstitial) {
            StartWorldMap();
        }
    });
}

void WorldMapManager::Awake() {
    _gameManager = GameManager::Instance();
    Time::SetTargetFrameRate(60);
}

void WorldMapManager::Start() {
    GameValues::SetIsMapShownThisSession(true);
    const int level = GameValues::CurrentLevel();
    // Camera and clouds start one level back so the routine has a way to travel. At level 0 this
    // asks for -1, for which ChooseCameraPoint falls back to the lowest entry.
    MoveCameraTarget(level - 1, false);
    if (auto* clouds = _cloudPointsManager.Get()) {
        clouds->UpdateCloudPositionForLevel(level - 1);
    }
    _lobbyClosed = Hub::MapLobbyScreenClosed.Subscribe([this] { SwitchToLevel(); });
    EnsureAdWatchHandler();
    // Comes last, so a kept request starts with the camera, clouds and subscriptions in place.
    if (RoutineRequireStart()) {
        StartWorldMap();
    }
}

void WorldMapManager::OnDestroy() {
    // A request must not carry over to the next map once this one is gone.
    RoutineRequireStart() = false;
    _lobbyClosed.Dispose();
    _cameraMove.Kill();
}

void WorldMapManager::StartWorldMap() {
    WorldMapManager* manager = Instance();
    if (!manager) {
        RoutineRequireStart() = true;
        Log::Warning("Couldn't start routine cause manager wasn't initialized(map wasn't loaded)");
        return;
    }
    RoutineRequireStart() = false;
    // The flag stays set after the routine ends or is stopped, so a second request to the same
    // manager does nothing.
    if (manager->_routineStarted) {
        return;
    }
    manager->_routineStarted = true;
    manager->_mapRoutine = manager->StartRoutine(MapRoutine(manager));
}

// Announces the start, waits, moves the clouds, glides the camera and then fires the update
// signals. The _routineRunning flag spans the wait and the glide, which is the stretch
// SwitchToLevel has to finish by itself.
Routine WorldMapManager::MapRoutine(WorldMapManager* self) {
    self->_routineRunning = true;
    OnMapRoutineStarted().Fire();
    co_await Seconds{self->_cameraTransitionDelay};
    // Read after the delay, so the glide and the signals use the level as it is now.
    const int level = GameValues::CurrentLevel();
    if (auto* clouds = self->_cloudPointsManager.Get()) {
        clouds->UpdateCloudPositionForLevel(level);
    }
    const Tween move = self->MoveCameraTarget(level, true);
    // Also ends the wait if the tween is killed, not just when it arrives.
    co_await Until{[move] { return !move.IsActive(); }};
    // Cleared before the signals, so a handler that leads to SwitchToLevel does not fire them a
    // second time.
    self->_routineRunning = false;
    UpdateBoxes().Fire(level);
    MapLevelUpdated().Fire(level);
    ShowButtons().Fire();
}

// If the lobby closes during the routine, jumps straight to its end state, without ShowButtons
// since the map is being left. Then loads the next level in either case.
void WorldMapManager::SwitchToLevel() {
    if (_routineRunning) {
        // Must come before the camera jump: that kills the glide the routine waits for, and a live
        // routine would then go on to fire the same signals.
        StopRoutine(_mapRoutine);
        _routineRunning = false;
        const int level = GameValues::CurrentLevel();
        MoveCameraTarget(level, false);
        UpdateBoxes().Fire(level);
        MapLevelUpdated().Fire(level);
    }
    // Awake may have run before the game manager existed, so the lookup is tried again.
    if (!_gameManager) {
        _gameManager = GameManager::Instance();
    }
    if (auto* manager = _gameManager.Get()) {
        manager->LoadNextNormalLevel();
    }
}

void WorldMapManager::LoadWorldMap() {
    WorldMapManager* manager = Instance();
    if (!manager) {
        return;
    }
    auto* base = manager->_baseLevel.Get();
    // The map opens only from a base level that is present and active; otherwise neither the
    // object nor MapOpened is touched.
    if (!base || !base->ActiveInHierarchy()) {
        return;
    }
    if (auto* map = manager->_worldMap.Get()) {
        map->SetActive(true);
    }
    Hub::MapOpened.Fire();
}

void WorldMapManager::DisableWorldMap() {
    if (WorldMapManager* manager = Instance()) {
        if (auto* map = manager->_worldMap.Get()) {
            map->SetActive(false);
        }
    }
}

void WorldMapManager::EnableVisuals() {
    if (auto* visuals = _visualsRoot.Get()) {
        visuals->SetActive(true);
    }
}

GameObject* WorldMapManager::BaseLevel() const {
    return _baseLevel.Get();
}

// Returns an index into levels as stored: the entry with the highest number at or below level, the
// lowest entry when all are above, or -1 for an empty list. With 0, 5 and 10, level 7 picks the
// entry for 5.
int WorldMapManager::ChooseCameraPoint(const std::vector<int>& levels, int level) {
    if (levels.empty()) {
        return -1;
    }
    std::vector<int> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return levels[static_cast<std::size_t>(a)] < levels[static_cast<std::size_t>(b)];
    });
    int chosen = order.front();
    for (const int i : order) {
        // Ascending order makes the last match the highest; among equal numbers the one stored
        // last wins.
        if (levels[static_cast<std::size_t>(i)] <= level) {
            chosen = i;
        }
    }
    return chosen;
}

glm::vec3 WorldMapManager::GetCameraPointTransform(int level) const {
    std::vector<int> levels;
    levels.reserve(_cameraPoints.size());
    for (const LevelCamera& point : _cameraPoints) {
        levels.push_back(point.levelNumber);
    }
    const int chosen = ChooseCameraPoint(levels, level);
    if (chosen < 0) {
        return glm::vec3(0.f);
    }
    const auto* position = _cameraPoints[static_cast<std::size_t>(chosen)].scrollPosition.Get();
    // Falls back to the origin when the list is empty or the chosen Transform is gone.
    return position ? position->Position() : glm::vec3(0.f);
}

void WorldMapManager::SetCameraPoints(std::vector<LevelCamera> cameraPoints) {
    _cameraPoints = std::move(cameraPoints);
}

std::shared_ptr<Material> WorldMapManager::GetMaterialByState(LevelState state) const {
    const int index = static_cast<int>(state);
    // The state's number is the index, so Unknown (-1) and states beyond a short list give null,
    // and the marker keeps its material.
    return index >= 0 && index < static_cast<int>(_markerMaterials.size())
               ? _markerMaterials[static_cast<std::size_t>(index)]
               : nullptr;
}

Tween WorldMapManager::MoveCameraTarget(int level, bool smooth) {
    auto* target = _cameraFollowTarget.Get();
    // Killed before anything else, so an older glide cannot pull the target away from an instant
    // move or compete with a new one.
    _cameraMove.Kill();
    if (!target) {
        return {};
    }
    const glm::vec3 end = GetCameraPointTransform(level);
    if (!smooth) {
        target->SetPosition(end);
        // An instant move has nothing to wait for, so the caller gets an empty Tween.
        return {};
    }
    _cameraMove =
        Tweens::Move(Ref<Transform>(*target), end, _cameraTransitionDuration).SetEase(EaseType::InOutCubic);
    return _cameraMove;
}

void WorldMapManager::TransitionToLevel(int level, bool smooth, std::function<void()> callback) {
    Tween move = MoveCameraTarget(level, smooth);
    // The callback is tied to the end of the glide; an instant move does not call it.
    if (smooth && callback) {
        move.OnComplete(std::move(callback));
    }
}

} // namespace stopgo::gameplay
