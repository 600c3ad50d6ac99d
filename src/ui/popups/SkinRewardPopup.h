#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/BasePopup.h"

namespace stopgo::platform {
class Button;
class RectTransform;
class Transform;
} // namespace stopgo::platform
namespace stopgo::types {
struct CharacterData;
}
namespace stopgo::features {
class CharacterService;
}
namespace stopgo::gameplay {
class CharacterModel;
}

namespace stopgo::ui {

// Presents a skin the player has just won, its model popping in: equip wears it at once, continue
// closes. Screens open it through the UI service's popup, then hand it the skin with SetCharacter.
class SkinRewardPopup final : public BasePopup {
public:
    static constexpr float kScaleInSeconds = 0.5f;

    struct Parts {
        platform::RectTransform* characterPlace = nullptr; // scaled in when the popup opens
        platform::Transform* characterModelRoot = nullptr; // the model hangs under it
        platform::Button* continueButton = nullptr;
        platform::Button* equipButton = nullptr;
    };

    explicit SkinRewardPopup(const Parts& parts);

    void Construct(features::CharacterService& characterService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void Show() override;
    // Remembers the skin and builds its model.
    void SetCharacter(const types::CharacterData& skin);
    void CreateModel(const types::CharacterData& skin);

    const types::CharacterData* Character() const { return _characterData; }
    gameplay::CharacterModel* Model() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::RectTransform> _characterPlace;
    platform::Ref<platform::Transform> _characterModelRoot;
    platform::Ref<platform::Button> _continueButton;
    platform::Ref<platform::Button> _equipButton;
    features::CharacterService* _characterService = nullptr;
    const types::CharacterData* _characterData = nullptr;
    platform::Ref<gameplay::CharacterModel> _characterModel;
    platform::Tween _scaleIn;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
