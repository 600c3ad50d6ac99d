/*
 * Plays a break-apart effect by handing a set of rigid bodies to physics for a while and then
 * taking them back. SetRoot, or Awake when nothing has been collected yet, gathers the bodies and
 * their resting poses. Launch starts a routine that shows the pieces, pushes them, waits out the
 * duration, restores the poses and hides them again. Character, root and pieces are held through
 * references that are checked at each use, so one that is gone is skipped.
 */
#include "gameplay/effects/DestroyEffect.h"

#include "frame/staticdata/FailEffectParameters.h"
#include "frame/staticdata/SettingsManager.h"
#include "gameplay/player/Character.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/render/ShaderConst.h"

#include <glm/gtc/quaternion.hpp>

namespace stopgo::gameplay {

void DestroyEffect::SetCharacter(Character* character) {
    _character = character;
}

void DestroyEffect::SetRoot(platform::GameObject* root) {
    _root = root;
    CollectPieces();
}

void DestroyEffect::Awake() {
    if (_rigidbodies.empty()) {
        CollectPieces();
    }
}

// Fills four lists in parallel: index i is the same piece in each of them, which ResetPositions
// relies on. Clearing first keeps a second call from adding pieces twice, and without a root the
// lists stay empty.
void DestroyEffect::CollectPieces() {
    _rigidbodies.clear();
    _rigidbodiesTR.clear();
    _startPositions.clear();
    _startRotations.clear();
    platform::GameObject* root = _root.Get();
    if (!root) {
        return;
    }
    std::vector<platform::Rigidbody*> bodies;
    root->GetComponentsInChildren(bodies, true);
    for (platform::Rigidbody* body : bodies) {
        body->SetIsKinematic(true);
        _rigidbodies.emplace_back(body);
        _rigidbodiesTR.emplace_back(&body->GetTransform());
        _startPositions.push_back(body->GetTransform().LocalPosition());
        _startRotations.push_back(body->GetTransform().LocalRotation());
    }
}

float DestroyEffect::EffectDuration() const {
    const frame::GameSettings* settings = frame::SettingsManager::GameSettings();
    return settings ? settings->FailEffectParameters.Duration : frame::FailEffectParameters{}.Duration;
}

void DestroyEffect::Launch() {
    StopRoutine(_launchCor);
    _launchCor = StartRoutine(LaunchRoutine());
}

bool DestroyEffect::IsPlaying() {
    return Routines().IsRunning(_launchCor);
}

platform::Routine DestroyEffect::LaunchRoutine() {
    Show();
    for (auto& ref : _rigidbodies) {
        if (platform::Rigidbody* body = ref.Get()) {
            // A kinematic body does not respond to forces, so this has to come before AddForce.
            body->SetIsKinematic(false);
            // With the default powers, x and z each fall between -10 and 10 while y is 60.
            const glm::vec3 impulse(platform::Random::Cosmetic().Range(-1.f, 1.f) * powerX, powerY,
                                    platform::Random::Cosmetic().Range(-1.f, 1.f) * powerZ);
            body->AddForce(impulse, platform::ForceMode::Impulse);
        }
    }
    float timer = EffectDuration();
    while (timer > 0.f) {
        co_await platform::NextFrame{};
        timer -= platform::Time::DeltaTime();
    }
    // The bodies turn kinematic before their poses are restored, so physics no longer drives the
    // pieces once they are back.
    for (auto& ref : _rigidbodies) {
        if (platform::Rigidbody* body = ref.Get()) {
            body->SetIsKinematic(true);
        }
    }
    ResetPositions();
    Hide();
}

void DestroyEffect::Show() {
    if (Character* character = _character.Get()) {
        character->ToggleModel(false);
    }
    if (platform::GameObject* root = _root.Get()) {
        root->SetActive(true);
    }
}

void DestroyEffect::Hide() {
    if (Character* character = _character.Get()) {
        character->ToggleModel(true);
    }
    if (platform::GameObject* root = _root.Get()) {
        root->SetActive(false);
    }
}

void DestroyEffect::ResetPositions() {
    for (std::size_t i = 0; i < _rigidbodiesTR.size(); ++i) {
        if (platform::Transform* piece = _rigidbodiesTR[i].Get()) {
            piece->SetLocalPosition(_startPositions[i]);
            piece->SetLocalRotation(_startRotations[i]);
        }
    }
}

void DestroyEffect::SetColor(types::Color color) {
    // The flag, not an empty list, marks the search as done, so an object without renderers is not
    // searched again on each call.
    if (!_renderersCollected) {
        _renderersCollected = true;
        GetGameObject().GetComponentsInChildren(_renderers, true);
    }
    toolkit::MaterialBlockLookup::SetColor(_renderers, toolkit::ShaderConst::Color,
                                           glm::vec4(color.r, color.g, color.b, color.a));
}

} // namespace stopgo::gameplay
