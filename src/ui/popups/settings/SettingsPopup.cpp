/*
 * Wires the settings controls to the game's stored values and to services that may be absent.
 * Awake subscribes the handlers, Show calls Refresh, and Refresh copies the stored sound state to
 * the switch and decides which rows are visible. The handlers write through GameValues or hand
 * over to a service, and skip a service that was not resolved. The consent and rate-us handlers
 * get an answer later, when the popup may be gone, and each guards against that in its own way.
 */
#include "ui/popups/settings/SettingsPopup.h"

#include "features/rateus/RateUsService.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/widgets/BackgroundClickPanel.h"
#include "ui/widgets/SwitchToggleView.h"

#include <exception>
#include <memory>

namespace stopgo::ui {

using frame::Data::GameValues;

SettingsPopup::SettingsPopup(const Parts& parts)
    : _closeButton(parts.closeButton), _backgroundPanel(parts.backgroundPanel), _soundToggle(parts.soundToggle),
      _consentButton(parts.consentButton), _privacyButton(parts.privacyButton), _rateUsButton(parts.rateUsButton),
      _platformAuthPanel(parts.platformAuthPanel) {}

void SettingsPopup::InjectDependencies(platform::di::Scope& scope) {
    _rateUsService = scope.TryResolve<features::RateUsService>();
    _consentManager = scope.TryResolve<frame::IUserConsentManager>();
    _saveRequests = scope.TryResolve<frame::ISaveRequestHandler>();
}

void SettingsPopup::Awake() {
    if (auto* close = _closeButton.Get()) {
        _subscriptions += close->OnClick().Add([this] { Hide(); });
    }
    if (auto* background = _backgroundPanel.Get()) {
        _subscriptions += background->OnClick().Add([this] {
            // Taps on the shade count only while the popup is visible, so one that arrives during
            // closing does not hide it twice.
            if (IsVisible()) {
                Hide();
            }
        });
    }
    if (auto* sound = _soundToggle.Get()) {
        _subscriptions += sound->OnToggle().Add([this](bool on) { OnSoundToggle(on); });
    }
    if (auto* consent = _consentButton.Get()) {
        _subscriptions += consent->OnClick().Add([this] { OnConsentButtonClick(); });
    }
    if (auto* privacy = _privacyButton.Get()) {
        _subscriptions += privacy->OnClick().Add([this] { OnPrivacyButtonClick(); });
    }
    if (auto* rateUs = _rateUsButton.Get()) {
        _subscriptions += rateUs->OnClick().Add([this] { OnRateUsButtonClick(); });
    }
}

void SettingsPopup::Show() {
    BasePopup::Show();
    Refresh();
}

void SettingsPopup::Refresh() {
    if (auto* sound = _soundToggle.Get()) {
        sound->SetState(GameValues::AudioEnabled());
    }
    if (auto* consent = _consentButton.Get()) {
        // Asked on each refresh, as the manager's answer may differ between two showings.
        consent->GetGameObject().SetActive(_consentManager != nullptr && _consentManager->NeedShowCmpButton());
    }
    if (auto* rateUs = _rateUsButton.Get()) {
        rateUs->GetGameObject().SetActive(!GameValues::RateUsPerformed());
    }
    if (auto* panel = _platformAuthPanel.Get()) {
        // Switched on without a condition: the panel itself chooses between the account name and
        // the sign-in button.
        panel->SetActive(true);
    }
}

void SettingsPopup::OnSoundToggle(bool on) {
    GameValues::SetAudioEnabled(on);
    // Reads the value back instead of using the argument, so the sound follows what GameValues
    // holds.
    GameValues::EnableSound(GameValues::AudioEnabled());
    // At once: a switch the player flipped must survive a quit right after it.
    if (_saveRequests != nullptr) {
        _saveRequests->RequestSave();
    }
}

void SettingsPopup::OnConsentButtonClick() {
    if (_cmpShowInProcess || _consentManager == nullptr) {
        return;
    }
    // Set before the call: if the answer came back within it, setting the flag afterwards would
    // undo the reset and block the button from then on.
    _cmpShowInProcess = true;
    try {
        // The captured this is touched only while _alive exists; the weak pointer expires when the
        // popup is destroyed. The flag is reset whichever answer the form gives.
        _consentManager->OpenPrivacyOptions([this, alive = std::weak_ptr<bool>(_alive)](bool) {
            if (!alive.expired()) {
                _cmpShowInProcess = false;
            }
        });
    } catch (const std::exception& error) {
        // The form never opened: the button must stay usable.
        _cmpShowInProcess = false;
        platform::Log::Error(std::string("[SettingsPopup] the privacy options failed: ") + error.what());
    }
}

void SettingsPopup::OnPrivacyButtonClick() {
    if (_consentManager != nullptr) {
        _consentManager->OpenGdprWindowFromSettings();
    }
}

void SettingsPopup::OnRateUsButtonClick() {
    if (_rateUsService == nullptr) {
        return;
    }
    // The rating popup may close after this one is destroyed, so the callback holds a Ref and not
    // this. Refresh then hides the rate-us row if the rating now counts as performed.
    platform::Ref<SettingsPopup> self(this);
    _rateUsService->ShowRateUs(features::RateUsService::ByUser, [self] {
        if (auto* popup = self.Get()) {
            popup->Refresh();
        }
    });
}

} // namespace stopgo::ui
