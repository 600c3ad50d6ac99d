/*
 * Builds two announcement popups that share one card layout and differ in their texts, icon,
 * accent colours and popup component. Each public builder passes its look to Build, which creates
 * the widgets under root and returns the group and buttons. Finish then wires those into the popup
 * component and leaves root inactive.
 */
#include "ui/popups/speciallevels/SpecialLevelPopupTemplates.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popups/speciallevels/BonusLevelPopup.h"
#include "ui/popups/speciallevels/ChallengeLevelPopup.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

// Filled by position in the two builders, so reordering fields of the same type would silently
// swap texts or colours. The pointers refer to string literals and own nothing.
struct PopupLook {
    const char* title;
    const char* line;
    const char* icon;
    glm::vec4 accent;
    glm::vec4 accentLip;
};

// Build fills all three before returning, so Finish dereferences them without a check.
struct PopupParts {
    CanvasGroup* group = nullptr;
    Button* play = nullptr;
    Button* later = nullptr;
};

PopupParts Build(GameObject& root, const PopupLook& look) {
    // Both icon sets go in before any icon below is created by name; ScreenIcons, for one,
    // supplies "Icon/Flame".
    ScreenIcons::EnsureAdded();
    UiIcons::EnsureAdded();
    RectTransform::Of(root).Stretch();
    PopupParts parts;
    parts.group = &root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    // Created before the card, so the card is drawn over the shade.
    ScreenKit::Dim(t, UiPalette::kDim);

    auto& card = UiKit::Box(t, "Card", {0.f, 0.f}, {880.f, 900.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius);
    // Positions are measured from the card's centre: at 900 tall its top edge is at y 450, so the
    // ribbon sits half above the card.
    ScreenKit::Ribbon(card.GetTransform(), "Title", look.title, {0.f, 450.f}, {820.f, 160.f}, look.accent,
                      look.accentLip);

    auto& badge = UiKit::Box(card.GetTransform(), "Badge", {0.f, 170.f}, glm::vec2(300.f));
    // The pulse scales the badge box, so the disc and the icon inside it breathe together; 0.8 s
    // each way makes a 1.6 s cycle.
    badge.GetGameObject().AddComponent<PulseOnEnable>(1.06f, 0.8f);
    UiKit::Icon(badge.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(300.f), look.accent)
        .SetRaycastTarget(false);
    UiKit::Icon(badge.GetTransform(), "Icon", look.icon, {0.f, 0.f}, glm::vec2(180.f), UiPalette::kWhite)
        .SetRaycastTarget(false);

    auto& line = UiKit::Box(card.GetTransform(), "Text", {0.f, -60.f}, {760.f, 140.f});
    UiKit::Label(line.GetTransform(), "Text", look.line, UiPalette::kBodySize, UiPalette::kInkSoft);

    Button& play = ScreenKit::LabelledIconButton(card.GetTransform(), "PlayButton", "PLAY", "Icon/Play",
                                                 {0.f, -230.f}, {620.f, 170.f}, UiPalette::kGreen,
                                                 UiPalette::kGreenLip);
    ScreenKit::SetButtonLabelSize(play, 72.f);
    parts.play = &play;

    auto& later = UiKit::Box(card.GetTransform(), "LaterButton", {0.f, -380.f}, {420.f, 100.f});
    UiKit::Panel(later, glm::vec4(0.f)); // the whole line takes the touch
    auto& laterButton = later.GetGameObject().AddComponent<Button>();
    // The plate is fully transparent, so the press shows as a change of scale, which carries the
    // label along.
    laterButton.SetTransition(Selectable::Transition::Scale);
    UiKit::Label(later.GetTransform(), "Text", "Later", UiPalette::kBodySize, UiPalette::kInkSoft);
    parts.later = &laterButton;
    return parts;
}

// Popup must take the Play button first and the Later button second; both are Button, so the
// compiler would not notice a swap.
template <class Popup> void Finish(GameObject& root, const PopupParts& parts) {
    auto& popup = root.AddComponent<Popup>(*parts.play, *parts.later);
    popup.SetCanvasGroup(*parts.group);
    popup.SetFadeDurations(SpecialLevelPopupTemplates::kFadeSeconds, SpecialLevelPopupTemplates::kFadeSeconds);
    root.SetActive(false);
}

} // namespace

void SpecialLevelPopupTemplates::BuildBonusLevelPopup(GameObject& root) {
    const PopupParts parts = Build(root, {"NEW BONUS LEVEL!", "A bonus level is unlocked.\nPlay it now?",
                                          "Icon/Trophy", UiPalette::kOrange, UiPalette::kOrangeLip});
    Finish<BonusLevelPopup>(root, parts);
}

void SpecialLevelPopupTemplates::BuildChallengeLevelPopup(GameObject& root) {
    const PopupParts parts = Build(root, {"NEW CHALLENGE!", "A challenge level is unlocked.\nPlay it now?",
                                          "Icon/Flame", UiPalette::kBlue, UiPalette::kBlueLip});
    Finish<ChallengeLevelPopup>(root, parts);
}

} // namespace stopgo::ui
