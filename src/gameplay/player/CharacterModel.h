#pragma once

#include "platform/render/Material.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "toolkit/pooling/GenericPoolElement.h"
#include "types/Color.h"

#include <memory>
#include <vector>

namespace stopgo::platform {
class Animator;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class BoneRestorator;
class PlayPlayerSound;

// The component on every skin's model: it knows the model's renderers and their template materials,
// sound players, particle systems, animators and optional bone restorer. Pooled, so the player, the
// shop and the reward popups reuse the same instances. While enabled it runs when a finger is down
// and stands idle when it is up, and plays its finish flourish when the level is finished.
class CharacterModel final : public toolkit::GenericPoolElement {
public:
    // Animator parameter ids: the finish trigger and the idle switch.
    static int Skill();
    static int Idle();

    // Fills the lists from the model's hierarchy (inactive parts included); a template calls it after
    // building the model, or the model does when it wakes with empty lists. Renderers set with
    // SetTintedRenderers stay as set.
    void CollectFromHierarchy();
    // The renderers that take the skin colour (all of the model's when never set). The locked look
    // and its reset cover every renderer of the model whatever this says.
    void SetTintedRenderers(std::vector<platform::Renderer*> renderers);

    void AttachTo(platform::Transform& parent);
    void EnableAux();
    void DisableAux();
    void SetLayerRecursively(int layer);
    void ToggleIdleAnimation(bool idle);
    void SetColor(types::Color color);
    void ResetColor();
    void OverrideMaterial(std::shared_ptr<platform::Material> material);
    void ResetMaterial();
    void PlayFinishAnimation();
    void EnableAnimator();
    void DisableAnimator();

    void Commission() override;
    void Decommission() override;

    // Every renderer of the model, and those of them that take the skin colour.
    const std::vector<platform::Renderer*>& Renderers() const { return _renderers; }
    const std::vector<platform::Renderer*>& TintedRenderers() const { return _tinted; }
    const std::vector<platform::Animator*>& Animators() const { return _animators; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct MaterialsMapping {
        std::vector<std::shared_ptr<platform::Material>> Materials;
    };

    std::vector<platform::Renderer*> _renderers;
    std::vector<platform::Renderer*> _tinted;
    std::vector<MaterialsMapping> _initialMaterials;
    std::vector<platform::Transform*> _transforms;
    std::vector<PlayPlayerSound*> _sounds;
    std::vector<platform::ParticleSystem*> _particleSystems;
    std::vector<bool> _emissionStates;
    std::vector<platform::Animator*> _animators;
    BoneRestorator* _boneRestorator = nullptr;
    bool _hasBoneRestorator = false;
    bool _collected = false;
    bool _renderersSet = false;

    platform::Subscription _stateSubscription;
    platform::Subscription _downSubscription;
    platform::Subscription _upSubscription;
};

} // namespace stopgo::gameplay
