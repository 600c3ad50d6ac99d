#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string_view>

namespace stopgo::platform {
class Canvas;
class Transform;
} // namespace stopgo::platform
namespace stopgo::types {
struct CharacterData;
struct Colors;
} // namespace stopgo::types
namespace stopgo::features {
class CharacterService;
}
namespace stopgo::gameplay {
class CharacterModel;
}

namespace stopgo::ui {

// A skin shown inside the UI as its real 3D model: a pooled skin model hung under the model root
// (a child of a UiModelSlot, which draws it), on the "UI" layer, the default skin tinted with its
// current colour set while the view is enabled. Used by the skin shop and the reward screens.
class CharacterModelView final : public platform::Component {
public:
    explicit CharacterModelView(platform::Transform& modelRoot);

    void Construct(features::CharacterService& characterService);
    void InjectDependencies(platform::di::Scope& scope) override;

    // Shows the skin with that id (nothing for an unknown id): enableAux gives a live model (idle
    // motion, sounds, particles), false a still one.
    void SetCharacter(std::string_view id, bool enableAux);
    // Gives the model back to its pool.
    void DecomissionCharacterModel();

    gameplay::CharacterModel* Model() const;
    const types::CharacterData* Character() const { return _characterData; }
    platform::Transform* ModelRoot() const { return _modelRoot.Get(); }

    // Where a preview stands: raised by the skin's UIPreviewYOffset along the canvas's up (scaled
    // with the canvas) and, for a skin that asks, pushed in front of the anchor's plane so no part
    // of it lies behind the canvas. canvas may be null (world axes, a small margin).
    static void ApplyPreviewPlacement(gameplay::CharacterModel& model, const platform::Transform& anchor,
                                      const types::CharacterData& skin, const platform::Canvas* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ListenToColors();
    void ApplyColors(const types::Colors& colors);

    platform::Ref<platform::Transform> _modelRoot;
    features::CharacterService* _characterService = nullptr;
    platform::Ref<gameplay::CharacterModel> _characterModel;
    const types::CharacterData* _characterData = nullptr;
    platform::Subscription _colorsChanged;
};

} // namespace stopgo::ui
