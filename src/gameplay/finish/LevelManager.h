#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/spline/SplinePoint.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/singletons/Singleton.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace stopgo::frame {
class IStaticDataService;
struct LevelConfig;
} // namespace stopgo::frame

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class AttractionSpawner;
class Firework;
class PlayerProvider;
class Suitcase;

// Builds the finish area of every loaded level (finish line, suitcase, fireworks, and the attraction
// through the spawner on its object) and plays it out: the fireworks when the character crosses the
// finish, then the attraction's effect and the suitcase, whose end completes the level. The Finish
// and Attraction states start the two sequences through the class-level signals.
class LevelManager final : public toolkit::UtilityPlugin::Singleton<LevelManager> {
public:
    static toolkit::SignalsFramework::Signal<> LaunchFireworkEffect;
    static toolkit::SignalsFramework::Signal<> LaunchCompleteEffect;

    // The road's last control points of the Start, Finish and Attraction roles at the last load, in
    // world space; none before the first load or when the road lacks the role.
    static const std::optional<platform::SplinePoint>& StartPoint();
    static const std::optional<platform::SplinePoint>& FinishPoint();
    static const std::optional<platform::SplinePoint>& AttractionPoint();

    void Construct(PlayerProvider& playerProvider, frame::IStaticDataService& staticDataService);
    void InjectDependencies(platform::di::Scope& scope) override;
    // The spawner is the one on this object unless one is set.
    void SetAttractionSpawner(AttractionSpawner* spawner);

    // Null without an attraction (none in the level, or not loaded yet).
    platform::Transform* AttractionTransform() const;
    platform::Transform* SuitcaseTransform() const;
    Suitcase* GetSuitcase() const;
    // In creation order; an entry reads null once its firework has burnt out.
    const std::vector<platform::Ref<Firework>>& Fireworks() const { return _fireworks; }
    // The parent of everything built for the current level's finish; null before the first load.
    platform::GameObject* FinishObjects() const { return _finishObjects.Get(); }
    // The level table entry the finish area was built from; null before the first load.
    const frame::LevelConfig* CurrentLevelConfig() const { return _levelConfig; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded();
    void ClearFinishArea();
    void ReadRoadPoints();
    void BuildFinishArea(const frame::LevelConfig& config);
    void BuildSuitcase(const frame::LevelConfig& config, glm::vec3 finish, glm::vec3 towardsAttraction);
    void BuildFireworks(const frame::LevelConfig& config);
    void BuildFinishLine(const frame::LevelConfig& config, glm::vec3 finish, glm::vec3 attraction,
                         glm::vec3 towardsAttraction);
    AttractionSpawner* Spawner();
    platform::Routine LaunchFireworks();
    platform::Routine Complete();

    platform::Ref<AttractionSpawner> _attractionSpawner;
    platform::Ref<platform::GameObject> _finishObjects;
    bool _alreadyInit = false;
    platform::Ref<Suitcase> _suitcase;
    std::vector<platform::Ref<Firework>> _fireworks;
    PlayerProvider* _playerProvider = nullptr;
    frame::IStaticDataService* _staticDataService = nullptr;
    const frame::LevelConfig* _levelConfig = nullptr;
    platform::RoutineHandle _fireworksRoutine;
    platform::RoutineHandle _completeRoutine;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::gameplay
