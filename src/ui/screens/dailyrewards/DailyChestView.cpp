/*
 * Puts a chest on a day card and passes its contents on to the tooltip, which does the drawing.
 * The card sets coins, skin and rays; a press only toggles the tooltip. Both parts are held as
 * refs and checked at each use.
 */
#include "ui/screens/dailyrewards/DailyChestView.h"

#include "platform/scene/GameObject.h"
#include "ui/screens/dailyrewards/DailyChestTooltip.h"

namespace stopgo::ui {

DailyChestView::DailyChestView(DailyChestTooltip& tooltip, platform::GameObject& rays)
    : _tooltip(&tooltip), _rays(&rays) {}

// Closes the bubble at the start, whatever active state it was built with, so that it opens only
// on a press.
void DailyChestView::Awake() {
    if (auto* tooltip = _tooltip.Get()) {
        tooltip->Hide();
    }
}

void DailyChestView::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void DailyChestView::SetSkin(bool shown) {
    if (auto* tooltip = _tooltip.Get()) {
        tooltip->SetSkin(shown);
    }
}

void DailyChestView::SetCoins(int coins) {
    if (auto* tooltip = _tooltip.Get()) {
        tooltip->SetCoins(coins);
    }
}

void DailyChestView::SetRays(bool on) {
    if (auto* rays = _rays.Get()) {
        rays->SetActive(on);
    }
}

void DailyChestView::OnPointerDown(platform::PointerEventData&) {
    if (auto* tooltip = _tooltip.Get()) {
        tooltip->Toggle();
    }
}

} // namespace stopgo::ui
