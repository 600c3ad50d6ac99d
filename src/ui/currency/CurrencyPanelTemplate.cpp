/*
 * Lays the panel out as a strip across the top of its parent with the coin pill at its right end,
 * then adds the components. The text and the coin are built first because CoinsCounter takes
 * references to both, and CurrencyPanel in turn takes the counter.
 */
#include "ui/currency/CurrencyPanelTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/currency/CoinsCounter.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

void CurrencyPanelTemplate::Build(GameObject& root) {
    auto& rect = RectTransform::Of(root);
    rect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 1.f});
    rect.SetSizeDelta({0.f, kHeight});
    rect.SetAnchoredPosition({0.f, 0.f});

    auto& coins = UiKit::Rect(root.GetTransform(), "Coins", {1.f, 0.5f}, {1.f, 0.5f}, {-44.f, 0.f},
                              {360.f, 104.f}, {1.f, 0.5f});
    UiKit::Panel(coins, UiPalette::kPill, 52.f).SetRaycastTarget(false);
    // The rim is stretched over the pill with a transparent fill, so only its faint outline is
    // seen.
    auto& rim = UiKit::Rect(coins.GetTransform(), "Rim", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto& rimImage = UiKit::Panel(rim, glm::vec4(0.f), 52.f);
    rimImage.SetOutlineWidth(5.f);
    rimImage.SetOutlineColor(glm::vec4(1.f, 1.f, 1.f, 0.16f));
    rimImage.SetRaycastTarget(false);

    // Stretched over the pill, the size is relative to it: 360 x 104 less 128 and 16 leaves 232 x
    // 88 for the number, shifted 44 to the right, away from the coin.
    auto& countArea =
        UiKit::Rect(coins.GetTransform(), "CountArea", {0.f, 0.f}, {1.f, 1.f}, {44.f, 0.f}, {-128.f, -16.f});
    Text& count = UiKit::ShadowLabel(countArea.GetTransform(), "Count", "0", 64.f, UiPalette::kWhite,
                                     TextAnchor::MiddleCenter);
    Image& coin = UiKit::CoinIcon(coins.GetTransform(), "CoinIcon", {0.f, 0.f}, 132.f);
    auto& coinRect = coin.GetRectTransform();
    coinRect.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    coinRect.SetAnchoredPosition({18.f, 0.f});

    auto& counter = coins.GetGameObject().AddComponent<CoinsCounter>(count, coinRect);
    root.AddComponent<CurrencyPanel>(counter);
}

} // namespace stopgo::ui
