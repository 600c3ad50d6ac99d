/*
 * Turns game state changes into Play and Stop calls, and switches the wired parts and break-apart
 * effects when the obstacle is destroyed, hidden or shown. Stop and Play are virtual, so the
 * shared steps here drive each kind's own motion.
 */
#include "gameplay/obstacles/ObstacleGeneric.h"

#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/obstacles/ObstacleParamsReader.h"

namespace stopgo::gameplay {

void ObstacleGeneric::Awake() {
    // The handler captures this, so the subscription must not outlive the obstacle. OnDestroy
    // disposes it, which is why overrides have to call the base version.
    _stateChanged = GameStateMachine::StateChanged.Subscribe(
        [this](types::GameStateType state) { OnStateChanged(state); });
}

void ObstacleGeneric::OnDestroy() {
    _stateChanged.Dispose();
}

void ObstacleGeneric::OnStateChanged(types::GameStateType state) {
    // The object's own flag: an obstacle switched off in the level file stays still.
    if (!GetGameObject().ActiveSelf()) {
        return;
    }
    // Other states leave the motion as it is.
    if (state == types::GameStateType::Launch) {
        Play();
    } else if (state == types::GameStateType::Start) {
        Stop();
    }
}

void ObstacleGeneric::SetPartsActive(bool active) {
    for (const auto& part : _partsToHide) {
        if (auto* object = part.Get()) {
            object->SetActive(active);
        }
    }
}

void ObstacleGeneric::AddDestroyEffect(DestroyEffect& effect) {
    _destroyEffects.emplace_back(&effect);
}

void ObstacleGeneric::Destroy() {
    SetPartsActive(false);
    // Runs the kind's override; ObstacleType2, for one, also cancels a start that is still
    // waiting.
    Stop();
    for (const auto& ref : _destroyEffects) {
        if (auto* effect = ref.Get()) {
            effect->Launch();
        }
    }
}

void ObstacleGeneric::Show() {
    SetPartsActive(true);
    for (const auto& ref : _destroyEffects) {
        if (auto* effect = ref.Get()) {
            effect->Hide();
        }
    }
}

void ObstacleGeneric::Hide() {
    SetPartsActive(false);
    Stop();
}

bool ObstacleGeneric::SetParams(std::string_view, std::string*) {
    return true;
}

bool ObstacleGeneric::Finish(const ObstacleParamsReader& reader, std::string* problem) {
    // A caller may pass no problem string; the result still tells of the failure.
    if (reader.Failed() && problem != nullptr) {
        *problem = reader.Error();
    }
    return !reader.Failed();
}

} // namespace stopgo::gameplay
