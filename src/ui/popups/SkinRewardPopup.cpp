/*
 * Shows a won skin as a live model and lets the player equip it. Show starts the opening scale
 * from zero, and SetCharacter then stores the skin and swaps the pooled model under the scaled
 * place. Both buttons end in Hide, and equip first passes the stored skin's id to the character
 * service.
 */
#include "ui/popups/SkinRewardPopup.h"

#include "features/characters/CharacterService.h"
#include "gameplay/player/CharacterModel.h"
#include "platform/di/Scope.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/pooling/PoolingExt.h"
#include "types/CharacterData.h"
#include "ui/widgets/CharacterModelView.h"

namespace stopgo::ui {

SkinRewardPopup::SkinRewardPopup(const Parts& parts)
    : _characterPlace(parts.characterPlace), _characterModelRoot(parts.characterModelRoot),
      _continueButton(parts.continueButton), _equipButton(parts.equipButton) {}

void SkinRewardPopup::InjectDependencies(platform::di::Scope& scope) {
    // The service is optional: without it the model still appears, but equip only closes the popup
    // and the default skin gets no colour.
    if (auto* service = scope.TryResolve<features::CharacterService>()) {
        Construct(*service);
    }
}

void SkinRewardPopup::Construct(features::CharacterService& characterService) {
    _characterService = &characterService;
}

void SkinRewardPopup::Awake() {
    if (auto* button = _continueButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { Hide(); });
    }
    if (auto* button = _equipButton.Get()) {
        _subscriptions += button->OnClick().Add([this] {
            // Nothing is equipped if the button is pressed before SetCharacter has run.
            if (_characterService && _characterData) {
                _characterService->SetCharacter(_characterData->Id);
            }
            Hide();
        });
    }
}

gameplay::CharacterModel* SkinRewardPopup::Model() const {
    return _characterModel.Get();
}

void SkinRewardPopup::Show() {
    BasePopup::Show();
    platform::RectTransform* place = _characterPlace.Get();
    if (!place) {
        return;
    }
    // Ends a scale still running from an earlier opening, so that two tweens do not drive the same
    // transform.
    _scaleIn.Kill();
    place->GetTransform().SetLocalScale(glm::vec3(0.f));
    _scaleIn = platform::Tweens::Scale(platform::Ref<platform::Transform>(place->GetTransform()), 1.f,
                                       kScaleInSeconds)
                   .SetEase(platform::EaseType::OutBack);
}

void SkinRewardPopup::SetCharacter(const types::CharacterData& skin) {
    // Only the address is kept, so the skin data must outlive its use here; equip reads its Id
    // later.
    _characterData = &skin;
    CreateModel(skin);
}

void SkinRewardPopup::CreateModel(const types::CharacterData& skin) {
    // The previous model goes back first, but only while it is still commissioned, so it is not
    // given back twice.
    if (gameplay::CharacterModel* previous = Model(); previous && previous->IsCommissioned()) {
        previous->Decommission();
    }
    // Cleared ahead of the early return, so Model() gives null and not the old skin when no new
    // model can be had.
    _characterModel = {};
    platform::Transform* root = _characterModelRoot.Get();
    auto* model = root ? toolkit::PoolingExt::Pool<gameplay::CharacterModel>(skin.ModelTemplate) : nullptr;
    if (!model) {
        return;
    }
    _characterModel = model;
    if (_characterService && _characterService->IsDefaultCharacter(skin.Id)) {
        model->SetColor(_characterService->DefaultCharacterColors().DefaultColor);
    }
    model->AttachTo(*root);
    model->SetLayerRecursively(platform::LayerMask::NameToLayer("UI"));
    model->ToggleIdleAnimation(true);
    model->EnableAux();
    // Placed at full size, then the opening scale goes on from where it is.
    platform::RectTransform* place = _characterPlace.Get();
    // After Show this can be 0 or any step of the tween. Placement runs under scale 1 and the
    // value is then put back; at 0.3, say, the place goes 0.3, 1, 0.3 within this call and the
    // tween carries on.
    const glm::vec3 scale = place ? place->GetTransform().LocalScale() : glm::vec3(1.f);
    if (place) {
        place->GetTransform().SetLocalScale(glm::vec3(1.f));
    }
    CharacterModelView::ApplyPreviewPlacement(*model, *root, skin,
                                              GetGameObject().GetComponentInParent<platform::Canvas>());
    if (place) {
        place->GetTransform().SetLocalScale(scale);
    }
}

} // namespace stopgo::ui
