/*
 * Declares the component that shows the sign-in state of the games platform and offers the
 * sign-in. The scene parts come in through the constructor and the two services later through
 * injection, so the service pointers start null and are checked before they are used. Refresh
 * brings the panel into line with the auth service.
 */
#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string_view>

namespace stopgo::platform {
class Button;
class GameObject;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame {
class IPlatformAuthService;
class LateAuthRestartService;
} // namespace stopgo::frame

namespace stopgo::ui {

// The games-platform panel of the settings: the signed-in player's name, or a button that signs in
// (saving first, then synchronising and reloading the game).
class PlatformAuthButton final : public platform::Component {
public:
    // A part may be left null: each one is looked up and tested before it is touched.
    struct Parts {
        platform::Button* button = nullptr;
        platform::GameObject* signedInRoot = nullptr;
        platform::GameObject* signedOutRoot = nullptr;
        platform::Text* accountNameText = nullptr;
    };
    explicit PlatformAuthButton(const Parts& parts);

    void Construct(frame::IPlatformAuthService& platformAuthService,
                   frame::LateAuthRestartService& lateAuthRestartService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void Refresh();
    void SetAccountName(std::string_view name);
    void SetInteractable(bool interactable);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnButtonClick();

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> _signedInRoot;
    platform::Ref<platform::GameObject> _signedOutRoot;
    platform::Ref<platform::Text> _accountNameText;
    // Not owned: both services must stay alive for as long as this component uses them.
    frame::IPlatformAuthService* _platformAuthService = nullptr;
    frame::LateAuthRestartService* _lateAuthRestartService = nullptr;
    // Holds the click subscription, whose handler captures this and so must not outlive the
    // component.
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
