/*
 * Runs the flow shared by the special-level popups, with the kind-specific steps left to the
 * subclasses. Show resets the result and clears the announcement; Play loads the level and hides,
 * Later just hides.
 */
#include "ui/popups/speciallevels/SpecialLevelPopup.h"

#include "gameplay/flow/GameManager.h"
#include "platform/ui/Button.h"

namespace stopgo::ui {

SpecialLevelPopup::SpecialLevelPopup(platform::Button& playBtn, platform::Button& laterBtn)
    : _playBtn(playBtn), _laterBtn(laterBtn) {}

gameplay::GameManager* SpecialLevelPopup::Manager() const { return _gameManager.Get(); }

void SpecialLevelPopup::Awake() {
    _gameManager = gameplay::GameManager::Instance();
    if (auto* play = _playBtn.Get()) {
        _subscriptions += play->OnClick().Add([this] { OnPlay(); });
    }
    if (auto* later = _laterBtn.Get()) {
        _subscriptions += later->OnClick().Add([this] { OnLater(); });
    }
}

void SpecialLevelPopup::Show() {
    BasePopup::Show();
    _playClicked = false;
    if (auto* play = _playBtn.Get()) {
        // Set once per showing, which is why OnPlay asks CanPlay again.
        play->SetInteractable(CanPlay());
    }
    ClearAnnouncement();
}

void SpecialLevelPopup::OnPlay() {
    if (!IsVisible() || !CanPlay()) {
        return; // a second tap while the popup fades out
    }
    // Recorded before Hide, so code that reacts to the closing already reads the right button.
    _playClicked = true;
    LoadLevel();
    Hide();
}

void SpecialLevelPopup::OnLater() {
    if (IsVisible()) {
        Hide();
    }
}

} // namespace stopgo::ui
