/*
 * Builds the special levels screen in code: backdrop and title first, then two cards of the same
 * layout that differ only in their PanelLook. Card creates the visuals and returns the button,
 * text and colours as Parts, which the matching panel component takes over. Both panels and the
 * screen component sit on the root object, and the screen gets references to the panels so that
 * its Show can refresh them.
 */
#include "ui/screens/speciallevels/SpecialLevelsScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/speciallevels/BonusLevelsPanel.h"
#include "ui/screens/speciallevels/ChallengeLevelsPanel.h"
#include "ui/screens/speciallevels/SpecialLevelsScreen.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

constexpr glm::vec4 kPurple{0.62f, 0.36f, 0.96f, 1.f};
constexpr glm::vec4 kPurpleLip{0.40f, 0.18f, 0.72f, 1.f};
constexpr glm::vec2 kCardSize{900.f, 520.f};

// The strings are plain pointers that are not copied here, so they must outlive the look; the
// literals used in Build do.
struct PanelLook {
    const char* name;
    const char* title;
    const char* icon;
    glm::vec4 accent;
    glm::vec4 accentLip;
    float y;
};

// A card with a round badge holding the kind's icon, its title, the status text and a play button.
SpecialLevelsPanel::Parts Card(Transform& parent, const PanelLook& look) {
    auto& card = UiKit::Box(parent, look.name, {0.f, look.y}, kCardSize);
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius);

    auto& badge = UiKit::Box(card.GetTransform(), "Badge", {-300.f, 120.f}, glm::vec2(210.f));
    // The circle is made before the icon so that the icon lies on top of it. Neither takes
    // raycasts, as they are only decoration.
    UiKit::Icon(badge.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(210.f), look.accent)
        .SetRaycastTarget(false);
    UiKit::Icon(badge.GetTransform(), "Icon", look.icon, {0.f, 0.f}, glm::vec2(124.f), UiPalette::kWhite)
        .SetRaycastTarget(false);

    auto& title = UiKit::Box(card.GetTransform(), "Title", {110.f, 175.f}, {580.f, 90.f});
    UiKit::Label(title.GetTransform(), "Text", look.title, UiPalette::kHeadingSize, UiPalette::kInk, true,
                 TextAnchor::MiddleLeft);
    // Same x and width as the title, so the two left-aligned texts start on one line. The label
    // stays empty until the panel's first UpdateView.
    auto& status = UiKit::Box(card.GetTransform(), "Status", {110.f, 50.f}, {580.f, 150.f});
    Text& statusText = UiKit::Label(status.GetTransform(), "Text", "", UiPalette::kBodySize, UiPalette::kInkSoft,
                                    true, TextAnchor::MiddleLeft);

    Button& play = ScreenKit::LabelledIconButton(card.GetTransform(), "PlayButton", "PLAY", "Icon/Play",
                                                 {0.f, -150.f}, {640.f, 170.f}, look.accent, look.accentLip);
    ScreenKit::SetButtonLabelSize(play, 70.f);

    // The normal colours repeat those the button was built with, so Apply can bring them back
    // after the greys have been shown.
    SpecialLevelsPanel::Parts parts;
    parts.playBtn = &play;
    parts.text = &statusText;
    parts.normalBtnColor = look.accent;
    parts.disabledBtnColor = UiPalette::kGrey;
    parts.normalLipColor = look.accentLip;
    parts.disabledLipColor = UiPalette::kGreyLip;
    return parts;
}

} // namespace

void SpecialLevelsScreenTemplate::Build(GameObject& root) {
    // Both icon sets are added before any widget below asks for an icon by name.
    ScreenIcons::EnsureAdded();
    UiIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, glm::vec4(0.10f, 0.06f, 0.30f, 0.55f));
    ScreenKit::Ribbon(t, "Title", "SPECIAL LEVELS", {0.f, 640.f}, {860.f, 170.f}, kPurple, kPurpleLip);

    const PanelLook bonus{"BonusPanel", "BONUS LEVELS", "Icon/Trophy", UiPalette::kOrange, UiPalette::kOrangeLip,
                          250.f};
    // The cards are 590 apart (250 to -340) and 520 high, which leaves a gap of 70. A taller
    // kCardSize needs these two values moved as well.
    const PanelLook challenge{"ChallengePanel", "CHALLENGES", "Icon/Flame", UiPalette::kBlue, UiPalette::kBlueLip,
                              -340.f};
    auto& bonusPanel = root.AddComponent<BonusLevelsPanel>(Card(t, bonus));
    auto& challengePanel = root.AddComponent<ChallengeLevelsPanel>(Card(t, challenge));
    // The list holds base class references, so the screen can call UpdateView without knowing the
    // kinds; a new kind of panel has to be added here to be refreshed.
    root.AddComponent<SpecialLevelsScreen>(
        std::vector<Ref<SpecialLevelsPanel>>{Ref<SpecialLevelsPanel>(static_cast<SpecialLevelsPanel&>(bonusPanel)),
                                             Ref<SpecialLevelsPanel>(static_cast<SpecialLevelsPanel&>(challengePanel))});
}

} // namespace stopgo::ui
