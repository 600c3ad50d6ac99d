/*
 * Swaps pooled models in and out of the UI and keeps the default character's colour up to date.
 * SetCharacter returns the old model, takes one from the pool, tints and attaches it, then has
 * ApplyPreviewPlacement shift it. Separately, enabling the view subscribes to colour changes and
 * disabling it unsubscribes. Both paths share _characterData and _characterModel, and need the
 * service from Construct: without it SetCharacter shows nothing.
 */
#include "ui/widgets/CharacterModelView.h"

#include "features/characters/CharacterService.h"
#include "gameplay/player/CharacterModel.h"
#include "platform/di/Scope.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "toolkit/pooling/PoolingExt.h"
#include "types/CharacterData.h"
#include "types/Colors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stopgo::ui {

CharacterModelView::CharacterModelView(platform::Transform& modelRoot) : _modelRoot(&modelRoot) {}

void CharacterModelView::InjectDependencies(platform::di::Scope& scope) {
    if (auto* service = scope.TryResolve<features::CharacterService>()) {
        Construct(*service);
    }
}

void CharacterModelView::Construct(features::CharacterService& characterService) {
    // The old subscription belongs to the previous service, so it goes before the pointer changes.
    // A disabled view subscribes later, in OnEnable.
    _colorsChanged.Dispose();
    _characterService = &characterService;
    if (IsActiveAndEnabled()) {
        ListenToColors();
    }
}

void CharacterModelView::OnEnable() {
    ListenToColors();
}

void CharacterModelView::OnDisable() {
    _colorsChanged.Dispose();
}

void CharacterModelView::OnDestroy() {
    _colorsChanged.Dispose();
}

void CharacterModelView::ListenToColors() {
    if (!_characterService) {
        return;
    }
    // Colours may have changed while the view was disabled and not listening, so the current ones
    // are applied before waiting for the next change.
    ApplyColors(_characterService->DefaultCharacterColors());
    _colorsChanged.Dispose();
    _colorsChanged = _characterService->OnDefaultColorsChanged().Add(
        [this](const types::Colors& colors) { ApplyColors(colors); });
}

void CharacterModelView::ApplyColors(const types::Colors& colors) {
    gameplay::CharacterModel* model = Model();
    if (model && _characterData && _characterService &&
        _characterService->IsDefaultCharacter(_characterData->Id)) {
        model->SetColor(colors.DefaultColor);
    }
}

gameplay::CharacterModel* CharacterModelView::Model() const {
    return _characterModel.Get();
}

void CharacterModelView::DecomissionCharacterModel() {
    // A model that has already been decommissioned elsewhere is not handed back twice; the
    // reference is dropped either way.
    if (gameplay::CharacterModel* model = Model(); model && model->IsCommissioned()) {
        model->Decommission();
    }
    _characterModel = {};
}

// The old model goes back first, so an unknown id or an empty pool result leaves the slot empty
// rather than showing the previous character.
void CharacterModelView::SetCharacter(std::string_view id, bool enableAux) {
    DecomissionCharacterModel();
    _characterData = _characterService ? _characterService->GetCharacterDataById(id) : nullptr;
    platform::Transform* root = _modelRoot.Get();
    if (!_characterData || !root) {
        return;
    }
    auto* model = toolkit::PoolingExt::Pool<gameplay::CharacterModel>(_characterData->ModelTemplate);
    if (!model) {
        return;
    }
    _characterModel = model;
    if (_characterService->IsDefaultCharacter(_characterData->Id)) {
        model->SetColor(_characterService->DefaultCharacterColors().DefaultColor);
    }
    model->AttachTo(*root);
    model->SetLayerRecursively(platform::LayerMask::NameToLayer("UI"));
    if (enableAux) {
        model->EnableAux();
        model->ToggleIdleAnimation(true);
    } else {
        model->DisableAux();
    }
    ApplyPreviewPlacement(*model, *root, *_characterData,
                          GetGameObject().GetComponentInParent<platform::Canvas>());
}

// Both shifts are added to the position the model has now, so this belongs after AttachTo, once
// per placement: a second call would raise the model again.
void CharacterModelView::ApplyPreviewPlacement(gameplay::CharacterModel& model,
                                               const platform::Transform& anchor,
                                               const types::CharacterData& skin,
                                               const platform::Canvas* canvas) {
    platform::Transform& t = model.GetTransform();
    const glm::mat4 canvasMatrix = canvas ? canvas->GetTransform().LocalToWorldMatrix() : glm::mat4(1.f);
    // With w = 0 the canvas's translation drops out and its rotation and scale remain: at a scale
    // of 0.01, an offset of 50 raises the model by 0.5 world units.
    const glm::vec3 up =
        canvas ? glm::vec3(canvasMatrix * glm::vec4(0.f, 1.f, 0.f, 0.f)) : glm::vec3(0.f, 1.f, 0.f);
    t.SetPosition(t.Position() + up * skin.UIPreviewYOffset);
    if (!skin.FitUIPreviewDepth) {
        return;
    }
    const glm::vec3 forward = canvas ? canvas->GetTransform().Forward() : glm::vec3(0.f, 0.f, 1.f);
    std::vector<platform::MeshRenderer*> renderers;
    model.GetGameObject().GetComponentsInChildren(renderers);
    float depth = 0.f;
    for (const platform::MeshRenderer* renderer : renderers) {
        if (!renderer->Enabled()) {
            continue;
        }
        const platform::Bounds bounds = renderer->WorldBounds();
        const glm::vec3 e = bounds.extents;
        // Farthest reach of the box behind the anchor along forward: its centre's distance plus
        // its half-size projected on that axis. With forward (0, 0, 1), a centre 2 behind and a z
        // extent of 1.5 give 3.5. Starting from 0 means a model already in front moves by the
        // margin alone.
        depth =
            std::max(depth, glm::dot(forward, bounds.center - anchor.Position()) + std::abs(forward.x) * e.x +
                                std::abs(forward.y) * e.y + std::abs(forward.z) * e.z);
    }
    // Five canvas units along z, in world units: 0.05 at a scale of 0.01.
    const float margin =
        canvas ? 5.f * glm::length(glm::vec3(canvasMatrix * glm::vec4(0.f, 0.f, 1.f, 0.f))) : 0.01f;
    t.SetPosition(t.Position() - forward * (depth + margin));
}

} // namespace stopgo::ui
