/*
 * Gathers the model's parts from its hierarchy, then tints, re-layers, mutes and animates it
 * through those cached lists without searching again. CollectFromHierarchy has to run before the
 * other calls reach anything but the model's own object; Awake runs it if it has not happened yet.
 * Materials and emission flags are recorded at that moment, and they are what ResetMaterial and
 * EnableAux later put back. While the component is enabled, finger and game-state signals drive
 * the idle switch. Decommission undoes a borrower's changes before the model goes back to its
 * pool.
 */
#include "gameplay/player/CharacterModel.h"

#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/player/BoneRestorator.h"
#include "gameplay/player/PlayPlayerSound.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/render/ShaderConst.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace stopgo::gameplay {

int CharacterModel::Skill() {
    static constexpr int id = platform::Animator::StringToHash("Skill");
    return id;
}

int CharacterModel::Idle() {
    static constexpr int id = platform::Animator::StringToHash("Idle");
    return id;
}

void CharacterModel::SetTintedRenderers(std::vector<platform::Renderer*> renderers) {
    _tinted = std::move(renderers);
    _renderersSet = true;
}

void CharacterModel::CollectFromHierarchy() {
    // Set even if the hierarchy yields nothing, so Awake does not repeat the search.
    _collected = true;
    platform::GameObject& object = GetGameObject();
    _renderers.clear();
    object.GetComponentsInChildren(_renderers, true);
    _initialMaterials.clear();
    // Entry i belongs to renderer i; ResetMaterial pairs the two lists by index, so they must be
    // filled together.
    for (platform::Renderer* renderer : _renderers) {
        _initialMaterials.push_back({renderer->SharedMaterials()});
    }
    if (!_renderersSet) {
        _tinted = _renderers;
    }
    _transforms.clear();
    std::vector<platform::Transform*> transforms;
    object.GetComponentsInChildren(transforms, true);
    for (platform::Transform* t : transforms) {
        // The model's own transform is left out because SetLayerRecursively handles the root
        // object itself.
        if (t != &GetTransform()) {
            _transforms.push_back(t);
        }
    }
    _sounds.clear();
    object.GetComponentsInChildren(_sounds, true);
    _particleSystems.clear();
    object.GetComponentsInChildren(_particleSystems, true);
    _emissionStates.clear();
    // Kept parallel to _particleSystems, so EnableAux can tell systems that emitted from the start
    // from those that did not.
    for (platform::ParticleSystem* ps : _particleSystems) {
        _emissionStates.push_back(ps->Settings().emissionEnabled);
    }
    _animators.clear();
    object.GetComponentsInChildren(_animators, true);
    _boneRestorator = object.GetComponentInChildren<BoneRestorator>(true);
    _hasBoneRestorator = _boneRestorator != nullptr;
}

void CharacterModel::Awake() {
    if (!_collected) {
        CollectFromHierarchy();
    }
}

void CharacterModel::OnEnable() {
    _stateSubscription = GameStateMachine::StateChanged.Subscribe([this](types::GameStateType state) {
        // The finger may still be down at the finish, so idle is switched on here without waiting
        // for PointerUp.
        if (state == types::GameStateType::Finish) {
            PlayFinishAnimation();
            ToggleIdleAnimation(true);
        }
    });
    _downSubscription = InputController::PointerDown.Subscribe([this] { ToggleIdleAnimation(false); });
    _upSubscription = InputController::PointerUp.Subscribe([this] { ToggleIdleAnimation(true); });
}

void CharacterModel::OnDisable() {
    _stateSubscription.Dispose();
    _downSubscription.Dispose();
    _upSubscription.Dispose();
}

void CharacterModel::Start() {
    ToggleIdleAnimation(true);
}

void CharacterModel::AttachTo(platform::Transform& parent) {
    platform::Transform& t = GetTransform();
    t.SetParent(&parent, false);
    // The local pose is set explicitly, so an offset, scale or turn from an earlier parent does
    // not carry over when the instance is reused.
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalScale(glm::vec3(1.f));
    t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void CharacterModel::EnableAux() {
    for (PlayPlayerSound* sound : _sounds) {
        sound->SetEnabled(true);
    }
    for (std::size_t i = 0; i < _particleSystems.size(); ++i) {
        // Restores the recorded flag instead of switching everything on: a system collected with
        // emission off stays off.
        _particleSystems[i]->Settings().emissionEnabled = i < _emissionStates.size() && _emissionStates[i];
    }
    EnableAnimator();
}

void CharacterModel::DisableAux() {
    for (PlayPlayerSound* sound : _sounds) {
        sound->SetEnabled(false);
    }
    for (platform::ParticleSystem* ps : _particleSystems) {
        ps->Settings().emissionEnabled = false;
    }
    DisableAnimator();
}

void CharacterModel::SetLayerRecursively(int layer) {
    GetGameObject().SetLayer(layer);
    for (platform::Transform* t : _transforms) {
        t->GetGameObject().SetLayer(layer);
    }
}

void CharacterModel::ToggleIdleAnimation(bool idle) {
    for (platform::Animator* animator : _animators) {
        // Skins differ in their animators; one without the idle parameter is skipped.
        if (animator->HasParameter(Idle())) {
            animator->SetBool(Idle(), idle);
        }
    }
}

void CharacterModel::SetColor(types::Color color) {
    toolkit::MaterialBlockLookup::SetColor(_tinted, toolkit::ShaderConst::Color,
                                           glm::vec4(color.r, color.g, color.b, color.a));
}

void CharacterModel::ResetColor() {
    toolkit::MaterialBlockLookup::ResetBlock(_tinted);
}

void CharacterModel::OverrideMaterial(std::shared_ptr<platform::Material> material) {
    for (platform::Renderer* renderer : _renderers) {
        // Every slot gets the same material, so the slot count stays as it was: a renderer with
        // three slots gets three references to it.
        std::vector<std::shared_ptr<platform::Material>> slots(renderer->SharedMaterials().size(), material);
        renderer->SetSharedMaterials(std::move(slots));
    }
}

void CharacterModel::ResetMaterial() {
    for (std::size_t i = 0; i < _renderers.size() && i < _initialMaterials.size(); ++i) {
        // Compares the material pointers first, so renderers that were never overridden are not
        // written to.
        if (_renderers[i]->SharedMaterials() != _initialMaterials[i].Materials) {
            _renderers[i]->SetSharedMaterials(_initialMaterials[i].Materials);
        }
    }
}

void CharacterModel::PlayFinishAnimation() {
    // Unlike the idle switch, the flourish goes to the first animator alone; if that one lacks the
    // trigger, nothing plays.
    if (!_animators.empty() && _animators.front()->HasParameter(Skill())) {
        _animators.front()->SetTrigger(Skill());
    }
}

void CharacterModel::EnableAnimator() {
    for (platform::Animator* animator : _animators) {
        animator->SetEnabled(true);
    }
}

void CharacterModel::DisableAnimator() {
    for (platform::Animator* animator : _animators) {
        animator->SetEnabled(false);
    }
    // Done after the animators are off, since a running animator could pose the bones again.
    if (_hasBoneRestorator) {
        _boneRestorator->RestoreInitialState();
    }
}

void CharacterModel::Commission() {
    GetGameObject().SetActive(true);
}

void CharacterModel::Decommission() {
    // The model is switched off before its looks are reset, so the change back is not seen. The
    // return to the pool comes last, when colour, materials, sounds, emission and animators are
    // ready for the next borrower.
    GetGameObject().SetActive(false);
    ResetColor();
    ResetMaterial();
    EnableAux();
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::gameplay
