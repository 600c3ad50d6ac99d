/*
 * Builds the whole save-conflict overlay in code under a root object that the caller supplies.
 * Build lays out the canvas, backdrop, window, banner and message, then calls Card once for the
 * cloud record and once for the device record. Card gathers the widgets that change later into
 * SaveView::Parts and returns the SaveView that drives them. The overlay component goes on the
 * root near the end, because its constructor arguments are the two views, the button and the
 * button's label, which must exist by then.
 */
#include "ui/overlays/SaveConflictOverlayTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/overlays/SaveConflictOverlay.h"
#include "ui/overlays/SaveView.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

// The row places the cards 464 apart, so a width of 420 leaves 44 between them. The selection
// frames are 456 wide and still leave 8, so a wider card needs new x positions in Build.
constexpr glm::vec2 kCardSize{420.f, 660.f};

// Adds one line of text in a box 40 narrower than the card and 1.4 times the text size high, so
// size 120 gets a box of 380 by 168. The Text is returned for callers that must change it later;
// fixed captions drop it.
Text& Caption(Transform& parent, const char* name, const char* text, float y, float size, glm::vec4 color,
              bool bold) {
    auto& area = UiKit::Box(parent, name, {0.f, y}, {kCardSize.x - 40.f, size * 1.4f});
    return UiKit::Label(area.GetTransform(), "Text", text, size, color, bold);
}

SaveView& Card(Transform& parent, const char* name, float x, const char* title, const char* icon,
               glm::vec4 tint, glm::vec4 tintLip) {
    auto& rect = UiKit::Box(parent, name, {x, 0.f}, kCardSize);
    // Has no colour but stays a raycast target, while the panels laid over it below switch theirs
    // off. It sits on the same object as the SaveView, whose OnPointerClick handles the tap.
    UiKit::Panel(rect, glm::vec4(0.f)); // the whole card takes the tap

    // Reaches 18 past the card on each side (456 by 696 around 420 by 660). The check mark hangs
    // under it, so SaveView::SetSelected switches frame and mark together through this one object.
    auto& selection = UiKit::Box(rect.GetTransform(), "Selection", {0.f, 0.f}, kCardSize + glm::vec2(36.f));
    UiKit::Panel(selection, UiPalette::kGold, UiPalette::kCardRadius + 14.f).SetRaycastTarget(false);
    // Half the card is 210 by 330, so this lands at 204, 324, which is 6 in from the corner both
    // ways.
    auto& check = UiKit::Box(selection.GetTransform(), "Check",
                             {kCardSize.x * 0.5f - 6.f, kCardSize.y * 0.5f - 6.f}, glm::vec2(96.f));
    // The badge is stacked from three icons: a green disc of 80 within a white one of 96 leaves a
    // rim of 8, and the mark goes on top.
    UiKit::Icon(check.GetTransform(), "Rim", "Circle", {0.f, 0.f}, glm::vec2(96.f), UiPalette::kWhite);
    UiKit::Icon(check.GetTransform(), "Dot", "Circle", {0.f, 0.f}, glm::vec2(80.f), UiPalette::kGreen);
    UiKit::Icon(check.GetTransform(), "Mark", "Check", {0.f, 0.f}, glm::vec2(54.f), UiPalette::kWhite);

    auto& body = UiKit::Fill(rect.GetTransform(), "Body");
    UiKit::Card(body, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius)
        .SetRaycastTarget(false);
    // Anchored to both top corners, so its width follows the body: 420 less 40 gives 380. The
    // pivot at the top edge puts it from 20 to 190 below the top of the card.
    auto& header = UiKit::Rect(body.GetTransform(), "Header", {0.f, 1.f}, {1.f, 1.f}, {0.f, -20.f},
                               {-40.f, 170.f}, {0.5f, 1.f});
    UiKit::Card(header, tint, tintLip, 36.f).SetRaycastTarget(false);
    UiKit::Icon(header.GetTransform(), "Icon", icon, {0.f, 26.f}, glm::vec2(92.f), UiPalette::kWhite);
    auto& headerText =
        UiKit::Rect(header.GetTransform(), "Title", {0.f, 0.f}, {1.f, 0.f}, {0.f, 36.f}, {-20.f, 50.f});
    UiKit::ShadowLabel(headerText.GetTransform(), "Text", title, UiPalette::kCaptionSize);

    Transform& content = body.GetTransform();
    Caption(content, "LevelCaption", "LEVEL", 60.f, UiPalette::kCaptionSize, UiPalette::kInkSoft, true);
    // This "1", like "+0 LVL" and "N/A" below, is only a starting text; SaveView::Init replaces
    // all three.
    Text& level = Caption(content, "Level", "1", -30.f, 120.f, UiPalette::kInk, true);

    auto& delta = UiKit::Box(content, "Delta", {0.f, -140.f}, {kCardSize.x - 60.f, 72.f});
    UiKit::Panel(delta, UiPalette::kCardInset, 36.f).SetRaycastTarget(false);
    // Both arrows share one spot because SaveView::Init leaves just one of them active, chosen by
    // the sign of the level difference.
    Image& up = UiKit::Icon(delta.GetTransform(), "Up", "Icon/ArrowUp", {-120.f, 0.f}, glm::vec2(48.f),
                            UiPalette::kUp);
    Image& down = UiKit::Icon(delta.GetTransform(), "Down", "Icon/ArrowDown", {-120.f, 0.f}, glm::vec2(48.f),
                              UiPalette::kDown);
    // Stretched over the strip but 100 narrower and moved 30 to the right, which leaves the left
    // end to the arrow.
    auto& deltaTextArea =
        UiKit::Rect(delta.GetTransform(), "TextArea", {0.f, 0.f}, {1.f, 1.f}, {30.f, 0.f}, {-100.f, 0.f});
    Text& deltaText = UiKit::Label(deltaTextArea.GetTransform(), "Text", "+0 LVL", 40.f, UiPalette::kInk);

    Caption(content, "LastPlayedCaption", "LAST PLAYED", -215.f, 30.f, UiPalette::kInkSoft, true);
    Text& lastPlayed = Caption(content, "LastPlayed", "N/A", -262.f, 42.f, UiPalette::kInk, true);

    SaveView::Parts parts;
    parts.selection = &selection.GetGameObject();
    parts.lastPlayedTimeText = &lastPlayed;
    parts.levelText = &level;
    parts.levelDeltaText = &deltaText;
    parts.levelDeltaUp = &up.GetGameObject();
    parts.levelDeltaDown = &down.GetGameObject();
    return rect.GetGameObject().AddComponent<SaveView>(parts);
}

} // namespace

void SaveConflictOverlayTemplate::Build(GameObject& root) {
    // The widgets below ask for their sprites by name, so the icons are added before the first of
    // them is built.
    UiIcons::EnsureAdded();
    // The order of 600 is below the waiting screen's 700, so a lost connection covers this overlay
    // too.
    UiCanvas::Setup(root, kSortingOrder);
    Transform& t = root.GetTransform();
    UiKit::Panel(UiKit::Fill(t, "Background"), UiPalette::kDim);

    auto& window = UiKit::Box(t, "Window", {0.f, 20.f}, {980.f, 1380.f});
    UiKit::Card(window, UiPalette::kCard, UiPalette::kCardShade, 64.f);
    auto& banner =
        UiKit::Rect(window.GetTransform(), "Banner", {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 40.f}, {760.f, 170.f});
    UiKit::Card(banner, UiPalette::kBlue, UiPalette::kBlueLip, 52.f).SetRaycastTarget(false);
    UiKit::ShadowLabel(UiKit::Fill(banner.GetTransform(), "Title", 16.f).GetTransform(), "Text",
                       "Save conflict", UiPalette::kHeadingSize + 6.f);
    auto& message = UiKit::Rect(window.GetTransform(), "Message", {0.f, 1.f}, {1.f, 1.f}, {0.f, -220.f},
                                {-120.f, 150.f}, {0.5f, 0.5f});
    Text& messageText =
        UiKit::Label(message.GetTransform(), "Text",
                     "Your progress here differs from the one in the cloud. Which one do you want to keep?",
                     UiPalette::kBodySize - 4.f, UiPalette::kInkSoft, false);
    messageText.SetWrap(true);

    auto& cards = UiKit::Box(window.GetTransform(), "Cards", {0.f, -20.f}, {960.f, kCardSize.y});
    SaveView& cloud = Card(cards.GetTransform(), "CloudSave", -232.f, "CLOUD", "Icon/Cloud", UiPalette::kBlue,
                           UiPalette::kBlueLip);
    SaveView& local = Card(cards.GetTransform(), "LocalSave", 232.f, "THIS DEVICE", "Icon/Phone",
                           UiPalette::kOrange, UiPalette::kOrangeLip);

    // Has no size of its own: it is a point 150 above the middle of the window's bottom edge, and
    // the button brings its own 660 by 176.
    auto& buttonArea =
        UiKit::Rect(window.GetTransform(), "Footer", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 150.f}, {0.f, 0.f});
    Button& use =
        UiKit::PushButton(buttonArea.GetTransform(), "UseButton", SaveConflictOverlay::kUseCloudText,
                          {0.f, 0.f}, {660.f, 176.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    // Cloud comes before local. Both are SaveView references, so the compiler would not notice if
    // they were swapped.
    root.AddComponent<SaveConflictOverlay>(cloud, local, use, *UiKit::ButtonLabel(use));
    // Left inactive, so building the template does not show it.
    root.SetActive(false);
}

} // namespace stopgo::ui
