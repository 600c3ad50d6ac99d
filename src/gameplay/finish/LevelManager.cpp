/*
 * Rebuilds the objects around the end of the road on each level load and later plays two timed
 * sequences over them. A load clears what the previous level left, copies the road's role points
 * into state shared by the whole class, and builds from those points and the level's config. The
 * signals then start routines that work on the references this build left behind. The build
 * dereferences the finish and attraction points unchecked, so it may run only after they are read
 * and found present.
 */
#include "gameplay/finish/LevelManager.h"

#include "frame/hub/Hub.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/LevelConfig.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/AttractionGeneric.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/Suitcase.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"
#include "types/ControlPointTypeEnum.h"

#include <glm/geometric.hpp>

#include <string>

namespace stopgo::gameplay {

// Both signals are static, so they can be fired without an instance at hand and they outlive the
// one that listens. Each instance subscribes in Awake and has to let go in OnDestroy.
toolkit::SignalsFramework::Signal<> LevelManager::LaunchFireworkEffect;
toolkit::SignalsFramework::Signal<> LevelManager::LaunchCompleteEffect;

namespace {
using types::ControlPointTypeEnum;

// Two points closer than this count as the same one. It keeps the division in DirectionOrZero away
// from a zero length.
constexpr float kMinDistance = 0.00001f;

// An empty member means that the road has no point of that role, or that no road has been read
// yet.
struct RoadRoles {
    std::optional<platform::SplinePoint> start;
    std::optional<platform::SplinePoint> finish;
    std::optional<platform::SplinePoint> attraction;
};

// A function-local static is built on first use, so it is ready even if other static initialisers
// call this first.
RoadRoles& Roles() {
    static RoadRoles roles;
    return roles;
}

// No instance owns the signals or the points, so destroying the manager would leave them as they
// are. This hook empties them together.
[[maybe_unused]] platform::StaticResetHook reset{[] {
    LevelManager::LaunchFireworkEffect.Clear();
    LevelManager::LaunchCompleteEffect.Clear();
    Roles() = {};
}};

// Unit vector from one point to the other: (0, 0, 50) to (0, 0, 90) gives (0, 0, 1). Points that
// coincide give zero instead of NaN, so offsets multiplied by the result simply vanish.
glm::vec3 DirectionOrZero(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length < kMinDistance ? glm::vec3(0.f) : d / length;
}
} // namespace

// The reference leads to the shared state, not to a snapshot: the next load changes what it reads.
// Copy the value to keep it across loads.
const std::optional<platform::SplinePoint>& LevelManager::StartPoint() {
    return Roles().start;
}
const std::optional<platform::SplinePoint>& LevelManager::FinishPoint() {
    return Roles().finish;
}
const std::optional<platform::SplinePoint>& LevelManager::AttractionPoint() {
    return Roles().attraction;
}

// Both are kept as plain pointers and are not owned, so they have to outlive this object. Their
// uses here test for null, which covers a manager that was never injected.
void LevelManager::Construct(PlayerProvider& playerProvider, frame::IStaticDataService& staticDataService) {
    _playerProvider = &playerProvider;
    _staticDataService = &staticDataService;
}

void LevelManager::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &LevelManager::Construct);
}

void LevelManager::SetAttractionSpawner(AttractionSpawner* spawner) {
    _attractionSpawner = spawner;
}

// Looks the component up on this object only while the reference reads null. A spawner that was
// set explicitly therefore wins, and one that has been destroyed is looked for again on the next
// call.
AttractionSpawner* LevelManager::Spawner() {
    if (!_attractionSpawner) {
        _attractionSpawner = GetGameObject().GetComponent<AttractionSpawner>();
    }
    return _attractionSpawner.Get();
}

// Being const, this reads only the cached reference and never searches. Awake fills the cache so
// that this works before the first load.
platform::Transform* LevelManager::AttractionTransform() const {
    const auto* spawner = _attractionSpawner.Get();
    return spawner ? spawner->AttractionTransform() : nullptr;
}

Suitcase* LevelManager::GetSuitcase() const {
    return _suitcase.Get();
}

platform::Transform* LevelManager::SuitcaseTransform() const {
    auto* suitcase = _suitcase.Get();
    return suitcase ? &suitcase->GetTransform() : nullptr;
}

void LevelManager::Awake() {
    Spawner();
    // Stopping the earlier run first makes a second signal start the show over. Otherwise two
    // routines would move and launch the same fireworks.
    _subscriptions += LaunchFireworkEffect.Subscribe([this] {
        StopRoutine(_fireworksRoutine);
        _fireworksRoutine = StartRoutine(LaunchFireworks());
    });
    _subscriptions += LaunchCompleteEffect.Subscribe([this] {
        StopRoutine(_completeRoutine);
        _completeRoutine = StartRoutine(Complete());
    });
    _subscriptions +=
        frame::Data::Hub::LevelLoaded.Subscribe([this](int, const types::LevelData&) { OnLevelLoaded(); });
    // The map only hides the finish objects. They stay in memory until the next load replaces
    // them.
    _subscriptions += frame::Data::Hub::MapOpened.Subscribe([this] {
        if (auto* objects = _finishObjects.Get()) {
            objects->SetActive(false);
        }
    });
}

// The handlers capture this, while the signals live on. Without the disposal a later signal would
// call into a destroyed manager.
void LevelManager::OnDestroy() {
    _subscriptions.DisposeAll();
}

// ---- Building the finish area --------------------------------------------------------------------

void LevelManager::OnLevelLoaded() {
    if (auto* objects = _finishObjects.Get()) {
        objects->SetActive(true);
    }
    if (_alreadyInit) {
        ClearFinishArea();
    }
    // Created before the config and the road are checked, so FinishObjects gives a fresh, possibly
    // empty parent even for a level whose finish area can't be built.
    _finishObjects = &platform::GameObject::Create("Finish Objects");
    _alreadyInit = true;

    const auto* level = toolkit::UtilityPlugin::Singleton<IRunningLevel>::Instance();
    // Null is stored as well. It replaces the previous level's entry, and LaunchFireworks then
    // ends at once.
    _levelConfig = level ? level->CurrentLevelConfig() : nullptr;
    // Read even when there is no config, so that the static points never describe the road of an
    // earlier level.
    ReadRoadPoints();
    if (!_levelConfig) {
        platform::Log::Error("[LevelManager] no level table entry for the loaded level; it has no finish area");
    } else if (!Roles().finish || !Roles().attraction) {
        platform::Log::Error("[LevelManager] the road has no Finish or Attraction control point; the level "
                             "has no finish area");
    } else {
        BuildFinishArea(*_levelConfig);
    }

    // Outside the branches above, so the character is put on the start even in a level without a
    // finish area.
    if (auto* player = _playerProvider ? _playerProvider->Player() : nullptr) {
        player->PlaceOnStart();
    }
}

// Leaves the manager as it was before the first load, except for the spawner it has found. The
// routines stop first because they walk the references that are dropped below.
void LevelManager::ClearFinishArea() {
    // The sequences of the previous level must not play on into the new one's objects.
    StopRoutine(_fireworksRoutine);
    StopRoutine(_completeRoutine);
    if (auto* objects = _finishObjects.Get()) {
        platform::SceneManager::Destroy(objects);
    }
    // Suitcase, fireworks and finish line were created under this parent and go with it. Dropping
    // the references as well keeps old entries out of the new level's list.
    _finishObjects.Reset();
    // The attraction has its own release because it may still be loading. Cancelling the load
    // keeps it from arriving in the next level.
    if (auto* spawner = Spawner()) {
        spawner->ReleaseAttraction();
    }
    _suitcase.Reset();
    _fireworks.clear();
}

// Emptying the roles first means that a missing player or road leaves them all empty, which
// OnLevelLoaded then reports as missing control points.
void LevelManager::ReadRoadPoints() {
    Roles() = {};
    auto* player = _playerProvider ? _playerProvider->Player() : nullptr;
    const auto* road = player ? player->Road() : nullptr;
    if (!road) {
        return;
    }
    // A later point overwrites an earlier one of the same role: with Finish at points 3 and 7,
    // point 7 counts. Points of other types are passed over.
    for (std::size_t i = 0; i < road->PointCount(); ++i) {
        const platform::SplinePoint point = road->GetPoint(i);
        switch (static_cast<ControlPointTypeEnum>(point.type)) {
        case ControlPointTypeEnum::Start:
            Roles().start = point;
            break;
        case ControlPointTypeEnum::Finish:
            Roles().finish = point;
            break;
        case ControlPointTypeEnum::Attraction:
            Roles().attraction = point;
            break;
        default:
            break;
        }
    }
}

// Needs the finish and attraction points to be present and _finishObjects to exist; OnLevelLoaded
// sees to both. The direction is worked out once so that suitcase and finish line agree on it.
void LevelManager::BuildFinishArea(const frame::LevelConfig& config) {
    const glm::vec3 finish = Roles().finish->position;
    const glm::vec3 attraction = Roles().attraction->position;
    const glm::vec3 u = DirectionOrZero(finish, attraction);
    if (auto* spawner = Spawner(); spawner && config.AttractionParameters.Use) {
        spawner->InstantiateAttraction(config.AttractionParameters, attraction, finish,
                                       &_finishObjects->GetTransform());
    }
    BuildSuitcase(config, finish, u);
    BuildFireworks(config);
    BuildFinishLine(config, finish, attraction, u);
}

namespace {
// Returns null for an empty id and names the config field in the log, so the caller can skip just
// that part. The scene's injection scope is passed on for the new object's components, or null if
// the parent is in no scene.
platform::GameObject* Instantiate(const std::string& id, platform::GameObject& parent, const char* field) {
    if (id.empty()) {
        platform::Log::Error(std::string("[LevelManager] the level table entry has no ") + field +
                             "; it is not built");
        return nullptr;
    }
    auto* scene = parent.GetScene();
    return platform::Templates::Instantiate(id, &parent.GetTransform(), scene ? scene->InjectionScope() : nullptr);
}
} // namespace

// With the finish at (0, 0, 50), direction (0, 0, 1), distance 100 and no offset, the suitcase
// stands at (0, 0, 150). It looks at (0, 0, 149), which is back towards the finish.
void LevelManager::BuildSuitcase(const frame::LevelConfig& config, glm::vec3 finish, glm::vec3 u) {
    const auto& parameters = config.SuitcaseParameters;
    auto* object = Instantiate(parameters.Object, *_finishObjects, "SuitcaseParameters.Object");
    if (!object) {
        return;
    }
    _suitcase = object->GetComponent<Suitcase>();
    // The object stays in the level without the component. The reference stays null, and Complete
    // then has nothing to wait for.
    if (!_suitcase) {
        platform::Log::Error("[LevelManager] '" + parameters.Object + "' has no Suitcase; the level completes "
                                                                      "without one");
    }
    float distance = 100.f;
    if (_staticDataService) {
        distance = _staticDataService->SettingsStaticData().GameSettings.LevelFinishParameters.DistanceToSuitcase;
    }
    auto& transform = object->GetTransform();
    const glm::vec3 position = finish + u * distance + parameters.OffsetPos;
    transform.SetPosition(position);
    transform.LookAt(position - u);
    // Only the heading survives from LookAt; the config sets the other two angles outright. A
    // heading of 180 with offsets (10, 15, 0) becomes (10, 195, 0).
    const float heading = transform.LocalEulerAngles().y;
    transform.SetLocalEulerAngles(
        {parameters.OffsetAngle.x, heading + parameters.OffsetAngle.y, parameters.OffsetAngle.z});
}

// The fireworks stay where their template puts them until LaunchFireworks moves them beside the
// character. A count of zero is valid and builds nothing, without a log entry.
void LevelManager::BuildFireworks(const frame::LevelConfig& config) {
    const auto& parameters = config.FireworkParameters;
    if (parameters.Count < 0) {
        platform::Log::Error("[LevelManager] FireworkParameters.Count is " + std::to_string(parameters.Count) +
                             "; the level has no fireworks");
        return;
    }
    for (int i = 0; i < parameters.Count; ++i) {
        auto* object = Instantiate(parameters.Object, *_finishObjects, "FireworkParameters.Object");
        if (!object) {
            return; // the same template would fail again
        }
        // Objects without the component are left out of the list, so it can be shorter than Count.
        // The launch loop therefore goes by the list's size.
        if (auto* firework = object->GetComponent<Firework>()) {
            _fireworks.emplace_back(firework);
        } else {
            platform::Log::Error("[LevelManager] '" + parameters.Object + "' has no Firework; it is skipped");
        }
    }
}

// The line stands one unit past the finish towards the attraction, plus the offset: finish z 50
// and attraction z 90 give z 51. It faces the attraction, whereas the suitcase faces back.
void LevelManager::BuildFinishLine(const frame::LevelConfig& config, glm::vec3 finish, glm::vec3 attraction,
                                   glm::vec3 u) {
    const auto& parameters = config.FinishLineParameters;
    auto* object = Instantiate(parameters.Object, *_finishObjects, "FinishLineParameters.Object");
    if (!object) {
        return;
    }
    auto& transform = object->GetTransform();
    transform.SetPosition(finish + parameters.OffsetPos + u);
    transform.LookAt(attraction);
}

// ---- The two sequences ---------------------------------------------------------------------------

platform::Routine LevelManager::LaunchFireworks() {
    if (!_levelConfig) {
        co_return;
    }
    // Copied into the routine, so the values stay the same across the waits below.
    const auto parameters = _levelConfig->FireworkParameters;
    float period = 0.25f;
    if (_staticDataService) {
        period = _staticDataService->SettingsStaticData().GameSettings.LevelFinishParameters.FireworksLaunchPeriod;
    }
    // Real time: the slow motion of the finish must not stretch the show.
    co_await platform::RealSeconds{parameters.PauseDurationBeforeLaunch};
    // Two go up per step, one on each side of the character. Five fireworks with a period of 0.25
    // make three steps, at 0, 0.25 and 0.5 seconds after the opening pause.
    for (std::size_t i = 0; i < _fireworks.size(); i += 2) {
        // Looked up again at each step, because the character moves on during the waits and may be
        // gone after one. In that case the rest of the show is dropped.
        const auto* player = _playerProvider ? _playerProvider->Player() : nullptr;
        if (!player) {
            co_return;
        }
        const platform::Transform& character = player->GetTransform();
        const glm::vec3 side = character.Right() * parameters.DistanceToCharacter;
        const auto launch = [](const platform::Ref<Firework>& ref, glm::vec3 at) {
            // A firework that no longer exists is skipped, but its step still takes the full
            // period.
            if (auto* firework = ref.Get()) {
                firework->GetTransform().SetPosition(at);
                firework->Launch();
            }
        };
        launch(_fireworks[i], character.Position() + side);
        // With an odd count the last one goes up alone.
        if (i + 1 < _fireworks.size()) {
            launch(_fireworks[i + 1], character.Position() - side);
        }
        co_await platform::RealSeconds{period};
    }
}

// Plays the attraction's effect and the opening together, then waits for the opening alone. Both
// are optional: with no suitcase the state changes to Complete without waiting a frame.
platform::Routine LevelManager::Complete() {
    if (auto* spawner = Spawner()) {
        if (auto* attraction = spawner->Attraction()) {
            attraction->LaunchEffect();
        }
    }
    if (auto* suitcase = _suitcase.Get()) {
        suitcase->OpenAnimation();
    }
    // The first test follows OpenAnimation directly, so it relies on the opening having raised its
    // active flag by then. The reference is read afresh each frame, so a suitcase that is
    // destroyed or disabled midway ends the wait instead of blocking the level.
    for (;;) {
        const auto* suitcase = _suitcase.Get();
        if (!suitcase || !suitcase->IsActive()) {
            break;
        }
        co_await platform::NextFrame{};
    }
    if (auto* states = toolkit::UtilityPlugin::Singleton<GameStateMachine>::Instance()) {
        states->SetState(types::GameStateType::Complete);
    } else {
        platform::Log::Error("[LevelManager] no game state machine in the scene; the level does not complete");
    }
}

} // namespace stopgo::gameplay
