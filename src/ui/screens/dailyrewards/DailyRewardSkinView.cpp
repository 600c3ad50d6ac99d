/*
 * Switches the skin part of a day card and its rays. The rays have their own flag, separate from
 * the view's visibility.
 */
#include "ui/screens/dailyrewards/DailyRewardSkinView.h"

#include "platform/scene/GameObject.h"

namespace stopgo::ui {

DailyRewardSkinView::DailyRewardSkinView(platform::GameObject& rays) : _rays(&rays) {}

void DailyRewardSkinView::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void DailyRewardSkinView::SetRays(bool on) {
    if (auto* rays = _rays.Get()) {
        rays->SetActive(on);
    }
}

} // namespace stopgo::ui
