/*
 * Drives the coins part of a day card: its visibility, amount text and rays. The three are
 * independent, so setting an amount of 0 does not hide the view; the card does that with
 * SetActive.
 */
#include "ui/screens/dailyrewards/DailyRewardCoinsView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::ui {

DailyRewardCoinsView::DailyRewardCoinsView(platform::Text& amountText, platform::GameObject& rays)
    : _amountText(&amountText), _rays(&rays) {}

void DailyRewardCoinsView::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void DailyRewardCoinsView::SetAmount(int amount) {
    if (auto* text = _amountText.Get()) {
        text->SetText(toolkit::StringCache::CachedString(amount));
    }
}

void DailyRewardCoinsView::SetRays(bool on) {
    if (auto* rays = _rays.Get()) {
        rays->SetActive(on);
    }
}

} // namespace stopgo::ui
