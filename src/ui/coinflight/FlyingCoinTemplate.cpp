/*
 * Sizes the root and fills it with two images for CurrencyFlightAnimator to move and scale as one.
 */
#include "ui/coinflight/FlyingCoinTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/UiKit.h"

namespace stopgo::ui {

using namespace platform;

void FlyingCoinTemplate::Build(GameObject& root) {
    auto& rect = RectTransform::Of(root);
    rect.SetSizeDelta(glm::vec2(kSize));
    // Added before the coin so that it lies behind. At 1.5 times 96 it is 144 wide and reaches 24
    // past the coin on each side.
    UiKit::Icon(root.GetTransform(), "Glow", "Circle", {0.f, 0.f}, glm::vec2(kSize * 1.5f),
                glm::vec4(1.f, 0.84f, 0.28f, 0.32f));
    UiKit::CoinIcon(root.GetTransform(), "Coin", {0.f, 0.f}, kSize);
}

} // namespace stopgo::ui
