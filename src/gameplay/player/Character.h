#pragma once

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "toolkit/signals/Signal.h"
#include "types/Color.h"
#include "types/Colors.h"

#include <string>

namespace stopgo::platform {
class GameObject;
class ParticleSystem;
class TrailRenderer;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class CharacterModel;
class CustomTrail;
class DestroyEffect;
class ICharacterSkinService;
class ScaleEffect;

// The character's looks on the player object, whatever the skin: where the skin model hangs, the two
// trails and the trail line, the speed particles, the break-apart effect, the scale pulse and the
// colours. On every skin change and level load it swaps the model (through the pool) and recolours.
class Character final : public platform::Component {
public:
    // Raised on every recolour with (default colour, god-mode colour); god mode's trail listens.
    static toolkit::SignalsFramework::Signal<types::Colors> ColorChanged;

    // The parts the player template wires in; any may be null.
    struct Parts {
        platform::Transform* parent = nullptr;          // where the skin model is attached
        platform::GameObject* characterModel = nullptr; // switched by ToggleModel; parent's object when null
        platform::TrailRenderer* defaultTrail = nullptr;
        platform::TrailRenderer* backingTrail = nullptr;
        gameplay::CustomTrail* customTrail = nullptr;
        platform::ParticleSystem* volotilePS = nullptr;
        bool useVolotilePS = true;
        gameplay::DestroyEffect* destroyEffect = nullptr;
        gameplay::ScaleEffect* scaleEffect = nullptr;
    };
    void Wire(const Parts& parts);

    void InjectDependencies(platform::di::Scope& scope) override;
    void Construct(ICharacterSkinService& characterService);

    // Re-attaches the current skin's model and applies the current colours.
    void ChangeVisual();
    void ToggleModel(bool visible);
    void DisableAnimators();
    void LaunchScaleEffect();
    void ClearTrail();
    void ToggleTrail(bool emitting);
    void ToggleTrailVisibility(bool visible);
    gameplay::CustomTrail* CustomTrail() const;

    CharacterModel* Model() const;
    const std::string& ModelTemplate() const { return _prefab; }
    types::Color CurrentColor() const { return _color; }
    types::Color GodModeTrailColor() const { return _godModeTrailColor; }
    platform::ParticleSystem* SpeedParticles() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachModel(const std::string& modelTemplate);
    void SetTrailColor(types::Color color);
    void OnGodModeStateChange(bool active);
    void OnSpeedChanged(float speed);

    platform::Ref<platform::Transform> _parent;
    platform::Ref<platform::GameObject> _characterModelRoot;
    platform::Ref<platform::TrailRenderer> _defaultTrail;
    platform::Ref<platform::TrailRenderer> _backingTrail;
    platform::Ref<gameplay::CustomTrail> _customTrail;
    bool _useVolotilePS = true;
    platform::Ref<platform::ParticleSystem> _volotilePS;
    platform::Ref<DestroyEffect> _destroyEffect;
    platform::Ref<CharacterModel> _characterModel;
    std::string _prefab;
    types::Color _color{1.f, 1.f, 1.f, 1.f};
    types::Color _godModeTrailColor{1.f, 1.f, 1.f, 1.f};
    platform::Ref<ScaleEffect> _scaleEffectPlayer;
    platform::MaterialPropertyBlock _trailPropertyBlock;
    ICharacterSkinService* _characterService = nullptr;

    platform::Subscription _characterChangedDisposable;
    platform::Subscription _levelLoadedDisposable;
    platform::Subscription _godModeSubscription;
    platform::Subscription _speedSubscription;
};

} // namespace stopgo::gameplay
