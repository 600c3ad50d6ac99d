/*
 * Builds the consent window's object tree in code and returns its controller, ready for
 * Initialize. The root carries the canvas, the canvas group and the controller; a card beneath it
 * holds the logo header, title, description, two link buttons and the accept button. Each piece
 * the controller must reach later is noted in a Parts value while it is built, and that value is
 * handed over at the end. No wording is set here, as the texts come with the controller's content.
 */
#include "consent/GDPRWindowTemplate.h"

#include "consent/GDPRWindowController.h"
#include "consent/HeaderBlockController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::consent {

using namespace platform;
using ui::UiKit;
using ui::UiPalette;

namespace {

constexpr glm::vec4 kLinkBlue{0.11f, 0.32f, 0.91f, 1.f};

// Gives a text the shared defaults. The size is an upper bound: best fit may shrink the text to
// half of it, so 50 allows 25 to 50.
Text& BodyText(RectTransform& rect, float size, glm::vec4 color, bool bold, TextAnchor alignment) {
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetWrap(true);
    text.SetBestFit(true, size * 0.5f, size);
    // Keeps the text out of pointer hits, so a label does not stand between the pointer and its
    // button's face.
    text.SetRaycastTarget(false);
    return text;
}

// A white pill with a blue rim: the terms and privacy links.
Button& LinkButton(Transform& parent, const char* name, glm::vec2 position, Text*& label) {
    auto& rect = UiKit::Box(parent, name, position, {440.f, 140.f});
    // A radius of 70 is half the box height of 140, which makes the ends fully round.
    auto& face = UiKit::Panel(rect, UiPalette::kCard, 70.f);
    face.SetOutlineWidth(5.f);
    face.SetOutlineColor(kLinkBlue);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&face);
    auto& labelRect = UiKit::Fill(rect.GetTransform(), "Label", 22.f);
    // The label goes back through the reference parameter, because the controller needs the text
    // as well as the button.
    label = &BodyText(labelRect, 40.f, kLinkBlue, true, TextAnchor::MiddleCenter);
    return button;
}

} // namespace

GDPRWindowController& GDPRWindowTemplate::Create() {
    ui::UiIcons::EnsureAdded();
    auto& root = GameObject::Create(GDPRWindowController::kObjectName);
    // Keeps the window through a scene change while it waits for an answer; it then has to be
    // destroyed explicitly.
    SceneManager::DontDestroyOnLoad(root);
    RectTransform::Of(root);
    ui::UiCanvas::Setup(root, GDPRWindowController::kSortingOrder);
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    GDPRWindowController::Parts parts;
    parts.canvasGroup = &group;

    UiKit::Panel(UiKit::Fill(t, "Background"), UiPalette::kSkyTop);
    auto& card = UiKit::Fill(t, "Card", 48.f);
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, 56.f);
    Transform& c = card.GetTransform();

    // Header: the company logo alone (big), or small under the second logo.
    auto& header = UiKit::Rect(c, "Header", {0.f, 1.f}, {1.f, 1.f}, {0.f, -60.f}, {0.f, 330.f}, {0.5f, 1.f});
    auto& big = UiKit::Box(header.GetTransform(), "BigCompanyLogo", {0.f, 0.f}, {300.f, 300.f});
    UiKit::Icon(big.GetTransform(), "Disc", "Circle", {0.f, 0.f}, {300.f, 300.f}, UiPalette::kBlue);
    Image& bigLogo = UiKit::Icon(big.GetTransform(), "Logo", "Icon/Lock", {0.f, 0.f}, {170.f, 170.f});
    auto& small = UiKit::Box(header.GetTransform(), "SmallCompanyLogo", {0.f, -70.f}, {170.f, 170.f});
    UiKit::Icon(small.GetTransform(), "Disc", "Circle", {0.f, 0.f}, {170.f, 170.f}, UiPalette::kBlue);
    Image& smallLogo = UiKit::Icon(small.GetTransform(), "Logo", "Icon/Lock", {0.f, 0.f}, {100.f, 100.f});
    auto& extra = UiKit::Box(header.GetTransform(), "SmallLogoExtraSpace", {0.f, 0.f}, {10.f, 10.f});
    auto& top = UiKit::Box(header.GetTransform(), "SmallLogoTopImage", {0.f, 100.f}, {120.f, 120.f});
    Image& topImage = UiKit::Icon(top.GetTransform(), "Image", "Circle", {0.f, 0.f}, {120.f, 120.f});
    auto& headerBlock = header.GetGameObject().AddComponent<HeaderBlockController>();
    // These are filled by position: three images, then five game objects. Entries of the same type
    // can be swapped without a compile error, so the order must follow the Parts type.
    headerBlock.SetParts({&smallLogo, &bigLogo, &topImage, &header.GetGameObject(), &big.GetGameObject(),
                          &small.GetGameObject(), &extra.GetGameObject(), &top.GetGameObject()});
    parts.headerBlock = &headerBlock;

    // The header starts 60 below the card's top and is 330 high, so it ends at 390; starting the
    // title at 420 leaves a gap of 30.
    auto& title =
        UiKit::Rect(c, "HeaderText", {0.f, 1.f}, {1.f, 1.f}, {0.f, -420.f}, {-120.f, 200.f}, {0.5f, 1.f});
    parts.header = &BodyText(title, 76.f, UiPalette::kInk, true, TextAnchor::MiddleCenter);

    // The anchors span the whole card, so the negative sizes are subtracted from it: the box stays
    // 130 narrower and 1010 shorter than the card at any screen size.
    auto& body = UiKit::Rect(c, "Description", {0.f, 0.f}, {1.f, 1.f}, {0.f, 20.f}, {-130.f, -1010.f});
    parts.description = &BodyText(body, 50.f, UiPalette::kInkSoft, false, TextAnchor::MiddleCenter);

    // The centres lie 470 apart and each button is 440 wide, which leaves 30 between them. A
    // change to the width in LinkButton needs new positions here.
    parts.termsButton = &LinkButton(c, "TermsButton", {-235.f, -560.f}, parts.terms);
    parts.privacyButton = &LinkButton(c, "PrivacyButton", {235.f, -560.f}, parts.privacy);

    Button& accept = UiKit::PushButton(c, "AcceptButton", "", {0.f, -750.f}, {860.f, 170.f},
                                       UiPalette::kGreen, UiPalette::kGreenLip);
    parts.acceptButton = &accept;
    // The button is made with an empty caption; its label is kept so that the controller can fill
    // in the translated text.
    parts.accept = UiKit::ButtonLabel(accept);

    auto& controller = root.AddComponent<GDPRWindowController>();
    // Parts are copied into the controller here, so anything added to them after this line would
    // not reach it.
    controller.SetParts(parts);
    return controller;
}

} // namespace stopgo::consent
