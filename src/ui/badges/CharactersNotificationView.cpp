/*
 * Supplies the condition for a badge about skins that coins can unlock and asks for a refresh when
 * coins, unlocked characters or the chosen character change. Injection and enabling may come in
 * either order, since each refreshes the state.
 */
#include "ui/badges/CharactersNotificationView.h"

#include "frame/hub/Hub.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "platform/di/Scope.h"

namespace stopgo::ui {

using frame::Data::Hub;

void CharactersNotificationView::InjectDependencies(platform::di::Scope& scope) {
    // The service is optional here: without it CheckState stays false.
    if (auto* service = scope.TryResolve<gameplay::ICharacterSkinService>()) {
        Construct(*service);
    }
}

void CharactersNotificationView::Construct(gameplay::ICharacterSkinService& characterService) {
    _characterService = &characterService;
    UpdateState();
}

bool CharactersNotificationView::CheckState() const {
    return _characterService && _characterService->CanUnlockSomethingForCoins();
}

void CharactersNotificationView::OnEnable() {
    // Emptying the bag first keeps a repeated enable from doubling the subscriptions.
    _subscriptions.DisposeAll();
    _subscriptions += Hub::CoinsValueChanged.Subscribe([this](int) { UpdateState(); });
    _subscriptions +=
        Hub::CharacterUnlocked.Subscribe([this](const types::CharacterData&) { UpdateState(); });
    _subscriptions += Hub::CharacterChanged.Subscribe([this](const types::CharacterData&) { UpdateState(); });
    UpdateState();
}

void CharactersNotificationView::OnDisable() {
    _subscriptions.DisposeAll();
}

} // namespace stopgo::ui
