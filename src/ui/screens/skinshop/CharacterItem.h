#pragma once

#include "platform/render/Material.h"
#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerClickHandler.h"
#include "toolkit/pooling/GenericPoolElement.h"
#include "types/CharacterPricing.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace stopgo::platform {
class GameObject;
class Text;
class Transform;
} // namespace stopgo::platform
namespace stopgo::types {
struct CharacterData;
}
namespace stopgo::features {
class CharacterService;
}

namespace stopgo::ui {

class CharacterModelView;

// One skin of the shop's grid: a still 3D preview (grey while locked), raised while selected, a
// checkmark on the equipped skin, a dot when it can be bought now, and its price ("500", "1/3") or
// the daily-missions chapter that awards it. Pooled: the shop takes cells on a tab change and
// gives them back on the next.
class CharacterItem final : public toolkit::GenericPoolElement, public platform::IPointerClickHandler {
public:
    static constexpr const char* kNamePrefix = "Cell_";

    struct Parts {
        CharacterModelView* modelView = nullptr;
        platform::Transform* modelRoot = nullptr;
        std::shared_ptr<platform::Material> lockedMaterial;
        platform::GameObject* selectedPanel = nullptr;
        platform::GameObject* deselectedPanel = nullptr;
        platform::GameObject* checkmark = nullptr;
        platform::GameObject* purchaseNotification = nullptr; // optional
        platform::GameObject* coinsPriceView = nullptr;
        platform::Text* coinsPriceValue = nullptr;
        platform::GameObject* adsPriceView = nullptr;
        platform::Text* adsPriceValue = nullptr;
        platform::Text* chapterUnlockLabel = nullptr; // optional
        glm::vec2 modelSelectedPosition{0.f, 33.f};
        glm::vec2 modelDeselectedPosition{0.f, 0.f};
    };

    explicit CharacterItem(const Parts& parts);

    void Construct(features::CharacterService& characterService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void Init(const types::CharacterData& skin);
    void Refresh();
    void AttachTo(platform::Transform& parent);
    bool IsUnlocked() const;
    bool IsEquipped() const;
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    const types::CharacterData* CharacterData() const { return _characterData; }
    std::string CharacterId() const;
    types::CharacterPricing CharacterPricing() const;
    int CharacterCost() const;
    CharacterModelView* ModelView() const;
    platform::CallbackList<CharacterItem&>& OnClick() { return _onClick; }

    // What the cell shows now, for tests and the debug view.
    bool ShowsCheckmark() const;
    bool ShowsPurchaseNotification() const;
    // The visible price text ("500", "1/3", "COMPLETE\nCHAPTER 2"), empty when none shows.
    std::string PriceText() const;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void Commission() override;
    void Decommission() override;

    // "COMPLETE\nCHAPTER {0}".
    static std::string ChapterText(int chapter);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshPurchaseNotification();
    void RefreshPrice();

    platform::Ref<CharacterModelView> _modelView;
    platform::Ref<platform::Transform> _modelRoot;
    std::shared_ptr<platform::Material> _lockedMaterial;
    platform::Ref<platform::GameObject> _selectedPanel;
    platform::Ref<platform::GameObject> _deselectedPanel;
    platform::Ref<platform::GameObject> _checkmark;
    platform::Ref<platform::GameObject> _purchaseNotification;
    platform::Ref<platform::GameObject> _coinsPriceView;
    platform::Ref<platform::Text> _coinsPriceValue;
    platform::Ref<platform::GameObject> _adsPriceView;
    platform::Ref<platform::Text> _adsPriceValue;
    platform::Ref<platform::Text> _chapterUnlockLabel;
    platform::CallbackList<CharacterItem&> _onClick;
    features::CharacterService* _characterService = nullptr;
    const types::CharacterData* _characterData = nullptr;
    bool _isSelected = false;
    glm::vec2 _modelSelectedPosition;
    glm::vec2 _modelDeselectedPosition;
    platform::SubscriptionBag _disposables;
};

} // namespace stopgo::ui
