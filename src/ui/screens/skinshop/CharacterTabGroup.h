#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/CharacterRarity.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {
class Image;
}
namespace stopgo::features {
class CharacterService;
}

namespace stopgo::ui {

class CharacterTabButton;

// The skin shop's rarity tabs: one selected at a time (the first when created), the selection line
// in its colour, and on every tab a dot while a skin of its rarity can be bought with the coins held.
class CharacterTabGroup final : public platform::Component {
public:
    // selectionLine may be null.
    CharacterTabGroup(std::vector<CharacterTabButton*> tabButtons, platform::Image* selectionLine);

    void Construct(features::CharacterService& characterService);
    void InjectDependencies(platform::di::Scope& scope) override;

    // Nothing when it is already current; otherwise selects it and raises OnTabChanged.
    void SetTab(CharacterTabButton& button);
    // The same for the first tab of that rarity; nothing when there is none.
    void SetTab(types::CharacterRarity rarity);
    void UpdatePurchaseNotifications();
    // The enabled colour of the first tab of that rarity; white without one.
    glm::vec4 GetRarityColor(types::CharacterRarity rarity) const;

    CharacterTabButton* CurrentTab() const { return _currentTab.Get(); }
    CharacterTabButton* TabFor(types::CharacterRarity rarity) const;
    platform::CallbackList<CharacterTabButton&>& OnTabChanged() { return _onTabChanged; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(CharacterTabButton& button);

    std::vector<platform::Ref<CharacterTabButton>> _tabButtons;
    platform::Ref<platform::Image> _selectionLine;
    platform::CallbackList<CharacterTabButton&> _onTabChanged;
    platform::Ref<CharacterTabButton> _currentTab;
    features::CharacterService* _characterService = nullptr;
    platform::SubscriptionBag _clicks;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
