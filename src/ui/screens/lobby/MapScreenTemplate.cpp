/*
 * Builds the map screen from a bottom anchor and one pulsing button, then gives that button to
 * MapScreen, which handles its clicks and reveals it.
 */
#include "ui/screens/lobby/MapScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/ads/BottomInsetLayoutAdjuster.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/lobby/MapScreen.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

void MapScreenTemplate::Build(GameObject& root) {
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    // Has no height, so the button's 320 counts up from the anchor's line and follows when the
    // adjuster moves it.
    auto& bottom =
        UiKit::Rect(root.GetTransform(), "Bottom", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {1080.f, 0.f});
    bottom.GetGameObject().AddComponent<BottomInsetLayoutAdjuster>(
        BottomInsetLayoutAdjuster::Settings{&bottom, false, 0.f, true, 0.f});
    Button& next =
        ScreenKit::LabelledIconButton(bottom.GetTransform(), "MoveNextButton", "NEXT", "Icon/Play",
                                      {0.f, 320.f}, {620.f, 210.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    // The pulse keeps changing the button's scale, so a press is shown by colour instead.
    next.SetTransition(Selectable::Transition::ColorTint);
    next.GetGameObject().AddComponent<PulseOnEnable>(1.04f, 0.75f);
    ScreenKit::SetButtonLabelSize(next, 84.f);
    // Starts inactive; ShowMoveNextButton turns it on.
    next.GetGameObject().SetActive(false);
    root.AddComponent<MapScreen>(next);
}

} // namespace stopgo::ui
