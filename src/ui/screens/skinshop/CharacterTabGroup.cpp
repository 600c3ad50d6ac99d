/*
 * Keeps one rarity tab current and tells listeners when that changes. Clicks and requests by
 * rarity both end in SetTab, which turns the old tab off and leaves the rest to Select.
 * Separately, coin, unlock and skin-change events redraw the purchase dots while the group is
 * enabled.
 */
#include "ui/screens/skinshop/CharacterTabGroup.h"

#include "features/characters/CharacterService.h"
#include "frame/hub/Hub.h"
#include "platform/di/Scope.h"
#include "platform/ui/Image.h"
#include "ui/screens/skinshop/CharacterTabButton.h"

namespace stopgo::ui {

using frame::Data::Hub;

CharacterTabGroup::CharacterTabGroup(std::vector<CharacterTabButton*> tabButtons,
                                     platform::Image* selectionLine)
    : _selectionLine(selectionLine) {
    for (CharacterTabButton* tab : tabButtons) {
        _tabButtons.emplace_back(tab);
    }
}

void CharacterTabGroup::InjectDependencies(platform::di::Scope& scope) {
    if (auto* service = scope.TryResolve<features::CharacterService>()) {
        Construct(*service);
    }
}

void CharacterTabGroup::Construct(features::CharacterService& characterService) {
    _characterService = &characterService;
    // Covers a service that arrives after OnEnable, whose own update returns early without one.
    UpdatePurchaseNotifications();
}

void CharacterTabGroup::Awake() {
    bool first = true;
    for (const auto& ref : _tabButtons) {
        CharacterTabButton* tab = ref.Get();
        if (!tab) {
            continue;
        }
        _clicks += tab->OnClick().Add([this](CharacterTabButton& clicked) { SetTab(clicked); });
        if (first) {
            // Goes straight to Select, as there is no old tab to turn off. It raises OnTabChanged
            // as well, which reaches only those who subscribed before this Awake.
            Select(*tab);
            first = false;
        } else {
            tab->Toggle(false);
        }
    }
}

// Unlike the tab clicks, which are bound once in Awake, these subscriptions end with each disable.
// The update at the end catches up on events missed in between.
void CharacterTabGroup::OnEnable() {
    _subscriptions += Hub::CoinsValueChanged.Subscribe([this](int) { UpdatePurchaseNotifications(); });
    _subscriptions += Hub::CharacterUnlocked.Subscribe(
        [this](const types::CharacterData&) { UpdatePurchaseNotifications(); });
    _subscriptions += Hub::CharacterChanged.Subscribe(
        [this](const types::CharacterData&) { UpdatePurchaseNotifications(); });
    UpdatePurchaseNotifications();
}

void CharacterTabGroup::OnDisable() {
    _subscriptions.DisposeAll();
}

void CharacterTabGroup::Select(CharacterTabButton& button) {
    // Set before the callback is raised, so a listener that asks for CurrentTab gets the new one.
    _currentTab = &button;
    button.Toggle(true);
    if (auto* line = _selectionLine.Get()) {
        line->SetColor(button.EnabledColor());
    }
    _onTabChanged.Invoke(button);
}

void CharacterTabGroup::SetTab(CharacterTabButton& button) {
    // Returning before the callback spares listeners a rebuild for a tab they already show.
    if (CurrentTab() == &button) {
        return;
    }
    if (CharacterTabButton* old = CurrentTab()) {
        old->Toggle(false);
    }
    Select(button);
}

void CharacterTabGroup::SetTab(types::CharacterRarity rarity) {
    if (CharacterTabButton* tab = TabFor(rarity)) {
        SetTab(*tab);
    }
}

CharacterTabButton* CharacterTabGroup::TabFor(types::CharacterRarity rarity) const {
    for (const auto& ref : _tabButtons) {
        if (CharacterTabButton* tab = ref.Get(); tab && tab->Rarity() == rarity) {
            return tab;
        }
    }
    return nullptr;
}

void CharacterTabGroup::UpdatePurchaseNotifications() {
    if (!_characterService) {
        return;
    }
    for (const auto& ref : _tabButtons) {
        if (CharacterTabButton* tab = ref.Get()) {
            tab->SetPurchaseNotification(_characterService->CanUnlockSomethingForCoins(tab->Rarity()));
        }
    }
}

glm::vec4 CharacterTabGroup::GetRarityColor(types::CharacterRarity rarity) const {
    const CharacterTabButton* tab = TabFor(rarity);
    return tab ? tab->EnabledColor() : glm::vec4(1.f);
}

} // namespace stopgo::ui
