/*
 * Shows and hides a chest's bubble, using the game object's own active flag as the only record of
 * whether it is open. Switching the object on runs OnEnable, which starts a routine that waits for
 * the next touch and switches the object off again. The skin and coins parts are set separately
 * and can change while the bubble is closed.
 */
#include "ui/screens/dailyrewards/DailyChestTooltip.h"

#include "platform/input/Input.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::ui {

DailyChestTooltip::DailyChestTooltip(platform::GameObject& skinView, platform::GameObject& coinsView,
                                     platform::Text& coinsText)
    : _skinView(&skinView), _coinsView(&coinsView), _coinsText(&coinsText) {}

bool DailyChestTooltip::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void DailyChestTooltip::SetSkin(bool shown) {
    if (auto* view = _skinView.Get()) {
        view->SetActive(shown);
    }
}

// The text is written even for 0, but its view is then off: 50 shows "50", 0 hides the part.
void DailyChestTooltip::SetCoins(int coins) {
    if (auto* view = _coinsView.Get()) {
        view->SetActive(coins > 0);
    }
    if (auto* text = _coinsText.Get()) {
        text->SetText(toolkit::StringCache::CachedString(coins));
    }
}

void DailyChestTooltip::Toggle() {
    GetGameObject().SetActive(!IsShown());
}

void DailyChestTooltip::Hide() {
    GetGameObject().SetActive(false);
}

// Runs at each activation, so each opening gets its own wait for a closing touch.
void DailyChestTooltip::OnEnable() {
    StartRoutine(HideOnNextTouch(this));
}

platform::Routine DailyChestTooltip::HideOnNextTouch(DailyChestTooltip* self) {
    // The touch that opened the bubble is still down in this frame.
    co_await platform::NextFrame{};
    // Polls once per frame and ends after the first touch. Without the frame skipped above, the
    // opening touch would close the bubble at once.
    while (true) {
        if (platform::Input::GetPointerDown()) {
            self->Hide();
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

} // namespace stopgo::ui
