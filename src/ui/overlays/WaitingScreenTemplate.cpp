/*
 * Builds the no-connection screen in code: canvas and dark backdrop first, then a card holding the
 * sign, two texts and a spinner. The WaitingScreen component is added to the root last and takes
 * no references, since nothing on the screen changes apart from the spinner's turning.
 */
#include "ui/overlays/WaitingScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/overlays/WaitingScreen.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"
#include "ui/widgets/UnscaledSpinner.h"

namespace stopgo::ui {

using namespace platform;

void WaitingScreenTemplate::Build(GameObject& root) {
    UiIcons::EnsureAdded();
    // The order of 700 puts it above the save-conflict overlay at 600.
    UiCanvas::Setup(root, kSortingOrder);
    Transform& t = root.GetTransform();
    UiKit::Panel(UiKit::Fill(t, "Background"), glm::vec4(0.03f, 0.04f, 0.13f, 0.86f));

    auto& card = UiKit::Box(t, "Card", {0.f, 0.f}, {900.f, 900.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, 64.f);
    Transform& c = card.GetTransform();

    // Three centred layers: a disc of 210 on a faint halo of 260 leaves a ring of 25 showing, with
    // the icon of 136 on top.
    auto& sign = UiKit::Box(c, "Sign", {0.f, 230.f}, glm::vec2(260.f));
    UiKit::Icon(sign.GetTransform(), "Halo", "Circle", {0.f, 0.f}, glm::vec2(260.f),
                glm::vec4(0.96f, 0.20f, 0.26f, 0.15f));
    UiKit::Icon(sign.GetTransform(), "Disc", "Circle", {0.f, 0.f}, glm::vec2(210.f), UiPalette::kDown);
    UiKit::Icon(sign.GetTransform(), "Icon", "Icon/NoWifi", {0.f, 0.f}, glm::vec2(136.f), UiPalette::kWhite);

    auto& title = UiKit::Box(c, "Title", {0.f, 20.f}, {800.f, 100.f});
    UiKit::Label(title.GetTransform(), "Text", "No connection", UiPalette::kHeadingSize, UiPalette::kInk);
    auto& body = UiKit::Box(c, "Message", {0.f, -110.f}, {760.f, 140.f});
    Text& message =
        UiKit::Label(body.GetTransform(), "Text",
                     "Check your internet connection. The game goes on as soon as you are back online.",
                     UiPalette::kBodySize - 4.f, UiPalette::kInkSoft, false);
    // The sentence is too long for one line in a box 760 wide.
    message.SetWrap(true);

    auto& spinner = UiKit::Box(c, "Spinner", {0.f, -300.f}, glm::vec2(110.f));
    // The plain panel becomes an open arc: filling 0.72 of the circle covers about 259 degrees,
    // and the gap is what makes the turning visible.
    auto& ring = UiKit::Panel(spinner, UiPalette::kBlue);
    ring.SetSprite("Ring");
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillAmount(0.72f);
    ring.SetRaycastTarget(false);
    spinner.GetGameObject().AddComponent<UnscaledSpinner>();

    root.AddComponent<WaitingScreen>();
    // Stays hidden until WaitingScreenService shows it.
    root.SetActive(false);
}

} // namespace stopgo::ui
