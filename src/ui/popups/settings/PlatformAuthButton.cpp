/*
 * Switches the panel between its signed-in and signed-out halves by asking the auth service, and
 * starts a manual sign-in on a tap. The state is read afresh when the component is enabled or
 * Refresh is called; nothing here listens for later changes of the sign-in. Construct supplies
 * both services, and until then the panel counts as signed out and taps do nothing.
 */
#include "ui/popups/settings/PlatformAuthButton.h"

#include "frame/connectivity/LateAuthRestartService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace stopgo::ui {

PlatformAuthButton::PlatformAuthButton(const Parts& parts)
    : _button(parts.button), _signedInRoot(parts.signedInRoot), _signedOutRoot(parts.signedOutRoot),
      _accountNameText(parts.accountNameText) {}

void PlatformAuthButton::Construct(frame::IPlatformAuthService& platformAuthService,
                                   frame::LateAuthRestartService& lateAuthRestartService) {
    _platformAuthService = &platformAuthService;
    _lateAuthRestartService = &lateAuthRestartService;
}

void PlatformAuthButton::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &PlatformAuthButton::Construct);
}

void PlatformAuthButton::Awake() {
    if (auto* button = _button.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnButtonClick(); });
    }
}

void PlatformAuthButton::OnEnable() { Refresh(); }

void PlatformAuthButton::Refresh() {
    // A missing service counts as signed out, so signedIn being true also proves that the pointer
    // is set for the name lookup below.
    const bool signedIn = _platformAuthService != nullptr && _platformAuthService->IsAuthenticated();
    if (auto* root = _signedInRoot.Get()) {
        root->SetActive(signedIn);
    }
    if (auto* root = _signedOutRoot.Get()) {
        root->SetActive(!signedIn);
    }
    if (signedIn) {
        SetAccountName(_platformAuthService->GetUserDisplayName());
    }
    SetInteractable(!signedIn);
}

void PlatformAuthButton::SetAccountName(std::string_view name) {
    if (auto* text = _accountNameText.Get()) {
        text->SetText(std::string(name));
    }
}

void PlatformAuthButton::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void PlatformAuthButton::OnButtonClick() {
    // Asks the service again, since the sign-in may have finished after the last Refresh left the
    // button enabled.
    if (_platformAuthService == nullptr || _lateAuthRestartService == nullptr ||
        _platformAuthService->IsAuthenticated()) {
        return;
    }
    _lateAuthRestartService->ManuallyAuthenticateAndRestart();
}

} // namespace stopgo::ui
