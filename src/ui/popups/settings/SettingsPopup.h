#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BasePopup.h"

namespace stopgo::platform {
class Button;
class GameObject;
} // namespace stopgo::platform
namespace stopgo::frame {
class IUserConsentManager;
class ISaveRequestHandler;
} // namespace stopgo::frame
namespace stopgo::features {
class RateUsService;
}

namespace stopgo::ui {

class BackgroundClickPanel;
class SwitchToggleView;

// The lobby's settings: sound on or off, the consent form's privacy options (when it has any), the
// GDPR window again, rate-us (until five stars were given) and the games-platform sign-in panel.
class SettingsPopup final : public BasePopup {
public:
    struct Parts {
        platform::Button* closeButton = nullptr;
        BackgroundClickPanel* backgroundPanel = nullptr;
        SwitchToggleView* soundToggle = nullptr;
        platform::Button* consentButton = nullptr;
        platform::Button* privacyButton = nullptr;
        platform::Button* rateUsButton = nullptr;
        platform::GameObject* platformAuthPanel = nullptr;
    };
    explicit SettingsPopup(const Parts& parts);

    // The rate-us service, the consent manager and the save handler, each when registered.
    void InjectDependencies(platform::di::Scope& scope) override;

    void Show() override;
    void Refresh();

    bool IsCmpShowInProcess() const { return _cmpShowInProcess; }

protected:
    void Awake() override;

private:
    void OnSoundToggle(bool on);
    void OnConsentButtonClick();
    void OnPrivacyButtonClick();
    void OnRateUsButtonClick();

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<BackgroundClickPanel> _backgroundPanel;
    platform::Ref<SwitchToggleView> _soundToggle;
    platform::Ref<platform::Button> _consentButton;
    platform::Ref<platform::Button> _privacyButton;
    platform::Ref<platform::Button> _rateUsButton;
    platform::Ref<platform::GameObject> _platformAuthPanel;
    features::RateUsService* _rateUsService = nullptr;
    frame::IUserConsentManager* _consentManager = nullptr;
    frame::ISaveRequestHandler* _saveRequests = nullptr;
    bool _cmpShowInProcess = false;
    // Lets the privacy form's late answer find out whether this popup still exists.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
