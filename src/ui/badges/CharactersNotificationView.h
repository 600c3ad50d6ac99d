#pragma once

#include "platform/rx/Subscription.h"
#include "ui/badges/NotificationView.h"

namespace stopgo::gameplay {
class ICharacterSkinService;
}

namespace stopgo::ui {

// Shown while some catalogue skin can be bought with the coins the player has. Follows the balance
// and the catalogue only while it is enabled (visible in the hierarchy).
class CharactersNotificationView final : public NotificationView {
public:
    using NotificationView::NotificationView;

    void InjectDependencies(platform::di::Scope& scope) override;
    void Construct(gameplay::ICharacterSkinService& characterService);

protected:
    bool CheckState() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    gameplay::ICharacterSkinService* _characterService = nullptr;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
