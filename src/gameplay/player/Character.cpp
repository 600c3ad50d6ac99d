/*
 * Keeps the character's look up to date: its pooled model, colours, trails and speed particles.
 * Wire supplies the parts and Construct the skin service, while signals subscribed in OnEnable
 * drive the changes until OnDisable. A character change or a loaded level leads to ChangeVisual,
 * which swaps the model and recolours the parts; god mode and speed changes steer the backing
 * trail and the particles. Parts are checked for null before use, so a character may lack some of
 * them.
 */
#include "gameplay/player/Character.h"

#include "frame/hub/Hub.h"
#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/effects/ScaleEffect.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/CustomTrail.h"
#include "gameplay/player/GodModeGate.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ColorRange.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/render/ShaderConst.h"

namespace stopgo::gameplay {

toolkit::SignalsFramework::Signal<types::Colors> Character::ColorChanged;

namespace {
// The signal is static and outlives single characters, so a static reset drops its listeners
// rather than carrying them into the next run.
[[maybe_unused]] platform::StaticResetHook reset{[] { Character::ColorChanged.Clear(); }};

glm::vec4 ToVec(types::Color c) {
    return {c.r, c.g, c.b, c.a};
}
} // namespace

void Character::Wire(const Parts& parts) {
    _parent = parts.parent;
    // Without a model object of its own, the parent's object becomes the root, and ToggleModel
    // then switches that whole object. With neither, ToggleModel does nothing.
    _characterModelRoot = parts.characterModel ? parts.characterModel
                                               : (parts.parent ? &parts.parent->GetGameObject() : nullptr);
    _defaultTrail = parts.defaultTrail;
    _backingTrail = parts.backingTrail;
    _customTrail = parts.customTrail;
    _volotilePS = parts.volotilePS;
    _useVolotilePS = parts.useVolotilePS;
    _destroyEffect = parts.destroyEffect;
    _scaleEffectPlayer = parts.scaleEffect;
}

void Character::InjectDependencies(platform::di::Scope& scope) {
    // If the scope offers no service, _characterService is not set here, and ChangeVisual returns
    // at once while it is null.
    if (auto* service = scope.TryResolve<ICharacterSkinService>()) {
        Construct(*service);
    }
}

void Character::Construct(ICharacterSkinService& characterService) {
    _characterService = &characterService;
}

void Character::OnEnable() {
    _characterChangedDisposable =
        frame::Data::Hub::CharacterChanged.Subscribe([this](const types::CharacterData&) { ChangeVisual(); });
    _levelLoadedDisposable = frame::Data::Hub::LevelLoaded.Subscribe(
        [this](const toolkit::SignalsFramework::NonAllocTuple<int, types::LevelData>&) { ChangeVisual(); });
    _godModeSubscription =
        GodModeGate::StateChange.Subscribe([this](bool active) { OnGodModeStateChange(active); });
    _speedSubscription =
        PlayerController::SpeedChanged.Subscribe([this](float speed) { OnSpeedChanged(speed); });
}

void Character::OnDisable() {
    // The handlers capture this, so a subscription left in place could call into a character that
    // is disabled or already destroyed.
    _characterChangedDisposable.Dispose();
    _levelLoadedDisposable.Dispose();
    _godModeSubscription.Dispose();
    _speedSubscription.Dispose();
}

void Character::ChangeVisual() {
    if (!_characterService) {
        return;
    }
    const types::Colors colors = _characterService->CurrentColors();
    _color = colors.DefaultColor;
    _godModeTrailColor = colors.GodModeColor;

    const types::CharacterData* skin = _characterService->CurrentCharacter();
    if (skin) {
        // The model is swapped before the tint below, so the colour goes to the new model and not
        // to the one being given up.
        AttachModel(skin->ModelTemplate);
    }
    // Only the default character's model is tinted. The trails, the destroy effect and the
    // particles take the colour whichever skin is worn.
    if (skin && _characterService->IsDefaultCharacter(skin->Id)) {
        if (CharacterModel* model = _characterModel.Get()) {
            model->SetColor(_color);
        }
    }
    if (DestroyEffect* effect = _destroyEffect.Get()) {
        effect->SetColor(_color);
    }
    SetTrailColor(_color);
    // Listeners receive both colours, although only the default one is applied to the parts here.
    ColorChanged.Fire(types::Colors(_color, _godModeTrailColor));
    if (platform::ParticleSystem* ps = _volotilePS.Get()) {
        ps->Settings().startColor = platform::ColorRange::Constant(ToVec(_color));
    }
}

void Character::AttachModel(const std::string& modelTemplate) {
    if (CharacterModel* old = _characterModel.Get()) {
        // The old model is given up before the new one is requested, even when the template is the
        // same.
        old->Decommission();
    }
    // Cleared so that Model() returns null, and not the model just given up, if the early return
    // below is taken.
    _characterModel.Reset();
    _prefab = modelTemplate;
    CharacterModel* model = toolkit::PoolingExt::Pool<CharacterModel>(_prefab);
    platform::Transform* parent = _parent.Get();
    if (!model || !parent) {
        return;
    }
    _characterModel = model;
    model->AttachTo(*parent);
    model->EnableAux();
    model->SetLayerRecursively(platform::LayerMask::NameToLayer("Default"));
    model->ToggleIdleAnimation(true);
}

void Character::SetTrailColor(types::Color color) {
    // One property block serves both the default and the custom trail. The backing trail is not
    // given this colour.
    _trailPropertyBlock.SetColor(toolkit::ShaderConst::Color, ToVec(color));
    if (platform::TrailRenderer* trail = _defaultTrail.Get()) {
        trail->SetPropertyBlock(_trailPropertyBlock);
    }
    if (gameplay::CustomTrail* line = _customTrail.Get()) {
        line->SetPropertyBlock(_trailPropertyBlock);
    }
}

void Character::OnGodModeStateChange(bool active) {
    if (platform::TrailRenderer* trail = _backingTrail.Get()) {
        // The backing trail is the inverse of god mode: it stops emitting when the mode starts and
        // emits again when it ends.
        trail->SetEmitting(!active);
    }
    // Only the start of god mode acts on the particles. After it ends they stay off until the next
    // speed change switches them on in OnSpeedChanged.
    if (active) {
        if (platform::ParticleSystem* ps = _volotilePS.Get()) {
            ps->GetGameObject().SetActive(false);
        }
    }
}

void Character::OnSpeedChanged(float speed) {
    platform::ParticleSystem* ps = _volotilePS.Get();
    if (!ps) {
        return;
    }
    // With particles turned off in the wiring, each speed change makes sure that their object is
    // inactive.
    if (!_useVolotilePS) {
        ps->GetGameObject().SetActive(false);
        return;
    }
    // During god mode the object is not activated, so a speed change cannot undo what
    // OnGodModeStateChange switched off.
    if (!GodModeGate::Active()) {
        ps->GetGameObject().SetActive(true);
    }
    // A speed of 0.4 stops the particles, while exactly 0.5 already plays them.
    if (speed < 0.5f) {
        ps->Stop();
    } else {
        ps->Play();
    }
}

void Character::ToggleModel(bool visible) {
    if (platform::GameObject* root = _characterModelRoot.Get()) {
        root->SetActive(visible);
    }
}

void Character::DisableAnimators() {
    if (CharacterModel* model = _characterModel.Get()) {
        // Reverses the EnableAux call made in AttachModel; the next model attached has it enabled
        // again.
        model->DisableAux();
    }
}

void Character::LaunchScaleEffect() {
    if (ScaleEffect* effect = _scaleEffectPlayer.Get()) {
        effect->Launch();
    }
}

void Character::ClearTrail() {
    if (platform::TrailRenderer* trail = _defaultTrail.Get()) {
        trail->Clear();
    }
    if (platform::TrailRenderer* trail = _backingTrail.Get()) {
        trail->Clear();
    }
    // The custom trail is cleared here as well, whereas ToggleTrail and ToggleTrailVisibility act
    // only on the default and backing trails.
    if (gameplay::CustomTrail* line = _customTrail.Get()) {
        line->Clear();
    }
}

void Character::ToggleTrail(bool emitting) {
    if (platform::TrailRenderer* trail = _defaultTrail.Get()) {
        trail->SetEmitting(emitting);
    }
    if (platform::TrailRenderer* trail = _backingTrail.Get()) {
        // This sets the same flag as OnGodModeStateChange, so for the backing trail the later of
        // the two calls decides.
        trail->SetEmitting(emitting);
    }
}

void Character::ToggleTrailVisibility(bool visible) {
    if (platform::TrailRenderer* trail = _defaultTrail.Get()) {
        // Visibility goes through the enabled state and does not call SetEmitting, which keeps it
        // separate from ToggleTrail.
        trail->SetEnabled(visible);
    }
    if (platform::TrailRenderer* trail = _backingTrail.Get()) {
        trail->SetEnabled(visible);
    }
}

gameplay::CustomTrail* Character::CustomTrail() const {
    return _customTrail.Get();
}

CharacterModel* Character::Model() const {
    // Null until ChangeVisual has attached a model, and again after a swap that could not supply
    // one.
    return _characterModel.Get();
}

platform::ParticleSystem* Character::SpeedParticles() const {
    return _volotilePS.Get();
}

} // namespace stopgo::gameplay
