/*
 * Builds the object tree of the settings popup under a given root: a shade that takes taps, a card
 * with title and close button, and a stack of rows. Helpers make the sound row, the plain button
 * rows and the sign-in panel, and Build gathers the resulting controls in SettingsPopup::Parts.
 * The popup component is added last, since it copies those parts in its constructor. Texts and
 * looks set here are only the starting state; what depends on the player is filled in by the
 * refreshes of SettingsPopup and PlatformAuthButton.
 */
#include "ui/popups/settings/SettingsPopupTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/popups/settings/PlatformAuthButton.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/widgets/BackgroundClickPanel.h"
#include "ui/widgets/SwitchToggleView.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

// Shared by the rows, leaving (900 - 760) / 2 = 70 free on each side of the card.
constexpr float kRowWidth = 760.f;

SwitchToggleView& SoundRow(Transform& card) {
    // Horizontal places count from the row's centre: the icon covers -368 to -272, the caption
    // -270 to 150 and the switch 170 to 370, within the row's 380 to either side.
    auto& row = UiKit::Box(card, "SoundRow", {0.f, 0.f}, {kRowWidth, 130.f});
    UiKit::Icon(row.GetTransform(), "Icon", "Icon/Speaker", {-320.f, 0.f}, glm::vec2(96.f), UiPalette::kInk)
        .SetRaycastTarget(false);
    auto& caption = UiKit::Box(row.GetTransform(), "Caption", {-60.f, 0.f}, {420.f, 100.f});
    UiKit::Label(caption.GetTransform(), "Text", "SOUND", UiPalette::kHeadingSize, UiPalette::kInk, true,
                 TextAnchor::MiddleLeft);

    auto& track = UiKit::Box(row.GetTransform(), "SoundToggle", {270.f, 0.f}, {200.f, 100.f});
    // A radius of half the height, 50 of 100, gives the track round ends; the handle is a circle
    // for the same reason, 42 of 84.
    Image& background = UiKit::Panel(track, UiPalette::kGreen, 50.f);
    auto& handle = UiKit::Box(track.GetTransform(), "Handle", {50.f, 0.f}, glm::vec2(84.f));
    UiKit::Panel(handle, UiPalette::kWhite, 42.f).SetRaycastTarget(false);
    SwitchToggleView::Parts parts;
    parts.handle = &handle;
    // At x = 50 the handle covers 8 to 92, which leaves 8 to the track's end at 100, the same as
    // the (100 - 84) / 2 above and below it. The off position mirrors this.
    parts.onPosition = {50.f, 0.f};
    parts.offPosition = {-50.f, 0.f};
    parts.background = &background;
    parts.onColor = UiPalette::kGreen;
    parts.offColor = UiPalette::kGrey;
    return track.GetGameObject().AddComponent<SwitchToggleView>(parts);
}

Button& RowButton(Transform& card, const char* name, const char* label, const char* icon, float y, glm::vec4 face,
                  glm::vec4 lip) {
    Button& button = ScreenKit::LabelledIconButton(card, name, label, icon, {0.f, y}, {kRowWidth, 130.f}, face, lip);
    ScreenKit::SetButtonLabelSize(button, 52.f);
    return button;
}

// The signed-in line and the sign-in button share one place; only one of them shows.
PlatformAuthButton& AuthPanel(Transform& card, GameObject*& panelObject) {
    auto& panel = UiKit::Box(card, "PlatformAuthPanel", {0.f, 0.f}, {kRowWidth, 150.f});
    // Handed out through the reference because the popup switches the panel's object, while the
    // return value is the component on it.
    panelObject = &panel.GetGameObject();
    UiKit::Panel(panel, UiPalette::kCardInset, 36.f).SetRaycastTarget(false);

    // Both halves fill the panel and are still active after the build; PlatformAuthButton::Refresh
    // leaves just one of them on.
    auto& signedIn = UiKit::Fill(panel.GetTransform(), "SignedIn");
    UiKit::Icon(signedIn.GetTransform(), "Icon", "Icon/Trophy", {-320.f, 0.f}, glm::vec2(80.f), UiPalette::kGold)
        .SetRaycastTarget(false);
    auto& caption = UiKit::Box(signedIn.GetTransform(), "Caption", {40.f, 30.f}, {600.f, 60.f});
    UiKit::Label(caption.GetTransform(), "Text", "SIGNED IN AS", UiPalette::kCaptionSize, UiPalette::kInkSoft, true,
                 TextAnchor::MiddleLeft);
    auto& name = UiKit::Box(signedIn.GetTransform(), "AccountName", {40.f, -28.f}, {600.f, 70.f});
    // Empty until a refresh finds the player signed in and writes the display name.
    Text& nameText = UiKit::Label(name.GetTransform(), "Text", "", UiPalette::kBodySize, UiPalette::kInk, true,
                                  TextAnchor::MiddleLeft);
    nameText.SetRichText(false); // the platform's name is shown as it is, never as mark-up

    auto& signedOut = UiKit::Fill(panel.GetTransform(), "SignedOut");
    Button& signIn = ScreenKit::LabelledIconButton(signedOut.GetTransform(), "SignInButton", "SIGN IN",
                                                   "Icon/Trophy", {0.f, 0.f}, {kRowWidth, 130.f}, UiPalette::kGreen,
                                                   UiPalette::kGreenLip);
    ScreenKit::SetButtonLabelSize(signIn, 52.f);

    PlatformAuthButton::Parts parts;
    parts.button = &signIn;
    parts.signedInRoot = &signedIn.GetGameObject();
    parts.signedOutRoot = &signedOut.GetGameObject();
    parts.accountNameText = &nameText;
    return panel.GetGameObject().AddComponent<PlatformAuthButton>(parts);
}

} // namespace

void SettingsPopupTemplate::Build(GameObject& root) {
    // Both icon sets are ensured before the first icon is asked for by name.
    ScreenIcons::EnsureAdded();
    UiIcons::EnsureAdded();
    RectTransform::Of(root).Stretch();
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();

    SettingsPopup::Parts parts;
    Image& shade = ScreenKit::Dim(t, UiPalette::kDim);
    // The click panel sits on the shade's own object, so the whole dimmed area acts as a close
    // button.
    parts.backgroundPanel = &shade.GetGameObject().AddComponent<BackgroundClickPanel>();

    auto& card = UiKit::Box(t, "Card", {0.f, 0.f}, {900.f, 940.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius);
    // Half the card's height of 940, which centres the ribbon on the card's top edge.
    ScreenKit::Ribbon(card.GetTransform(), "Title", "SETTINGS", {0.f, 470.f}, {700.f, 160.f}, UiPalette::kBlue,
                      UiPalette::kBlueLip);
    parts.closeButton = &ScreenKit::IconButton(card.GetTransform(), "CloseButton", "Icon/Close", {390.f, 390.f},
                                               110.f, UiPalette::kOrange, UiPalette::kOrangeLip);

    // The rows stack from the top, so a row that is hidden (privacy options) leaves no gap.
    auto& rows = UiKit::Fill(card.GetTransform(), "Rows");
    auto& layout = rows.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // The top padding keeps the first row clear of the ribbon and the close button. The sound row
    // starts 110 down, and the next visible row at 110 + 130 + 36 = 276.
    layout.SetPadding(RectOffset{0.f, 0.f, 110.f, 40.f});
    layout.SetSpacing(36.f);
    // The layout only places the rows. With control and expansion off, they keep the sizes given
    // where they are built.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    Transform& c = rows.GetTransform();
    // The order of creation is the order on the card, from top to bottom. The y of 0 passed to the
    // rows has no effect on the result, as the layout places them.
    parts.soundToggle = &SoundRow(c);
    parts.consentButton =
        &RowButton(c, "ConsentButton", "PRIVACY OPTIONS", "Icon/Shield", 0.f, UiPalette::kBlue, UiPalette::kBlueLip);
    parts.privacyButton =
        &RowButton(c, "PrivacyButton", "PRIVACY", "Icon/Shield", 0.f, UiPalette::kBlue, UiPalette::kBlueLip);
    parts.rateUsButton =
        &RowButton(c, "RateUsButton", "RATE US", "Icon/Star", 0.f, UiPalette::kOrange, UiPalette::kOrangeLip);
    GameObject* panelObject = nullptr;
    AuthPanel(c, panelObject);
    parts.platformAuthPanel = panelObject;

    auto& popup = root.AddComponent<SettingsPopup>(parts);
    popup.SetCanvasGroup(group);
    popup.SetFadeDurations(kFadeSeconds, kFadeSeconds);
    // Done last, once the popup and its parts are complete; the popup stays hidden until it is
    // shown.
    root.SetActive(false);
}

} // namespace stopgo::ui
