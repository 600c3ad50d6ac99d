/*
 * Runs the rating popup from star taps to the report. A tapped star calls SelectStar, which lights
 * the row up to it and enables submit; submit sets a flag and goes through Close, the same path as
 * the close button. Close works out the rating, opens the store for the top one and reports the
 * result before hiding.
 */
#include "ui/popups/rateus/RateUsPopup.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/ui/Button.h"
#include "ui/popups/rateus/RateUsStar.h"

#include <utility>

namespace stopgo::ui {

RateUsPopup::RateUsPopup(std::vector<platform::Ref<RateUsStar>> stars, platform::Button& submitButton,
                         platform::Button& closeButton, std::string_view packageIdentifier)
    : _stars(std::move(stars)), _submitButton(submitButton), _closeButton(closeButton),
      _marketUrl("market://details?id=" + std::string(packageIdentifier)) {}

void RateUsPopup::InjectDependencies(platform::di::Scope& scope) {
    _saveRequests = scope.TryResolve<frame::ISaveRequestHandler>();
}

void RateUsPopup::Awake() {
    for (const auto& star : _stars) {
        if (auto* live = star.Get()) {
            // The stars are built before the popup, so they learn only here whom to tell about a
            // tap.
            live->SetRateUsScreen(*this);
        }
    }
    if (auto* submit = _submitButton.Get()) {
        _subscriptions += submit->OnClick().Add([this] { SubmitRateUs(); });
    }
    if (auto* close = _closeButton.Get()) {
        _subscriptions += close->OnClick().Add([this] { Close(); });
    }
}

void RateUsPopup::Show() {
    BasePopup::Show();
    for (const auto& star : _stars) {
        if (auto* live = star.Get()) {
            live->DisableStar();
        }
    }
    // _selectedIndex keeps its old value, but Close reads it only after a submit, and submit stays
    // disabled until a star is chosen.
    _isSubmitted = false;
    if (auto* submit = _submitButton.Get()) {
        submit->SetInteractable(false);
    }
}

void RateUsPopup::SelectStar(const RateUsStar& star) {
    if (!IsVisible()) {
        return;
    }
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Stars are matched by address; one that is not in the list leaves the earlier choice in
        // place.
        if (_stars[i].Get() == &star) {
            _selectedIndex = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (auto* live = _stars[i].Get()) {
            // Tapping the third star gives index 2, so stars 0 to 2 light up and the rest go dark.
            // Tapping a lower star later shrinks the row again.
            static_cast<int>(i) <= _selectedIndex ? live->EnableStar() : live->DisableStar();
        }
    }
    if (auto* submit = _submitButton.Get()) {
        submit->SetInteractable(true);
    }
}

void RateUsPopup::SubmitRateUs() {
    if (!IsVisible()) {
        return;
    }
    // Set before Close, which would otherwise report 0.
    _isSubmitted = true;
    Close();
}

void RateUsPopup::Close() {
    if (!IsVisible()) {
        return; // a second tap while the popup fades out reports nothing more
    }
    // Leaving without submitting counts as 0, even if stars were lit. A submitted index of 4 gives
    // 5.
    const int rating = _isSubmitted ? _selectedIndex + 1 : 0;
    // Only five stars lead to the store and mark the rating as done; four or fewer are just
    // reported.
    if (rating > 4) {
        platform::Device::OpenUrl(_marketUrl);
        frame::Data::GameValues::SetRateUsPerformed(true);
        // At once: a player who rated and then quits must never be asked again.
        if (_saveRequests != nullptr) {
            _saveRequests->RequestSave();
        }
    }
    // Fires for every rating, 0 included.
    frame::Data::Hub::TrackRateUs.Fire(_reason, rating);
    Hide();
}

// Counts the stars' own state rather than _selectedIndex, so it gives 0 after Show has reset them.
int RateUsPopup::FilledStars() const {
    int filled = 0;
    for (const auto& star : _stars) {
        if (const auto* live = star.Get(); live != nullptr && live->IsEnabled()) {
            ++filled;
        }
    }
    return filled;
}

} // namespace stopgo::ui
