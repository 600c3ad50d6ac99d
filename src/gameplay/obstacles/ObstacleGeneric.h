#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "types/GameStateType.h"
#include "types/ObstacleType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

class DestroyEffect;
class ObstacleParamsReader;

// Base of every obstacle on the road: the parts a destroy or hide switches off, the parameter text
// of the level file, and the state handler that plays the obstacle while a run is on (Launch) and
// pauses it when the level is put back at its start (Start). The kinds override the motion; Stop only
// pauses, so a restarted level does not rewind its obstacles.
class ObstacleGeneric : public platform::Component {
public:
    types::ObstacleType ObstacleKind() const { return _obstacleType; }
    void SetObstacleKind(types::ObstacleType type) { _obstacleType = type; }

    // The visible and colliding parts (template wiring).
    void AddPartToHide(platform::GameObject& part) { _partsToHide.emplace_back(&part); }
    const std::vector<platform::Ref<platform::GameObject>>& PartsToHide() const { return _partsToHide; }
    // The break-apart effects Destroy launches, in order (template wiring).
    void AddDestroyEffect(DestroyEffect& effect);
    const std::vector<platform::Ref<DestroyEffect>>& DestroyEffects() const { return _destroyEffects; }

    // God mode: parts off, then Stop, then every break-apart effect launched.
    virtual void Destroy();
    virtual void Stop() {}
    virtual void Play() {}
    // Parts on again, break-apart pieces put away; does not Play.
    virtual void Show();
    // After a continued hit: parts off, then Stop.
    virtual void Hide();

    // The parameter text the authoring side writes; none for the plain base.
    virtual std::optional<std::string> GetParams() const { return std::nullopt; }
    // Applies a parameter text; an empty text keeps the template's values. A malformed text applies
    // the values before the bad one and returns false with the reason in *problem.
    virtual bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr);

protected:
    void Awake() override;
    // Kinds that own tweens extend it to kill them; they call this one too.
    void OnDestroy() override;

    // Ends a kind's SetParams: copies the reader's error out.
    static bool Finish(const ObstacleParamsReader& reader, std::string* problem);

private:
    void OnStateChanged(types::GameStateType state);
    void SetPartsActive(bool active);

    types::ObstacleType _obstacleType = types::ObstacleType::Type1;
    std::vector<platform::Ref<platform::GameObject>> _partsToHide;
    std::vector<platform::Ref<DestroyEffect>> _destroyEffects;
    platform::Subscription _stateChanged;
};

} // namespace stopgo::gameplay
