/*
 * Builds a fixed page of sample interface elements in code and can report where its texts land on
 * screen. Install registers the builder under the scene's name and then runs it at once; Build
 * creates one canvas and hands its root transform to the helpers, which add their parts at
 * hard-coded positions. TextBoxes works on the finished scene: it brings the canvases up to date,
 * then turns the laid-out glyph quads into whole-pixel boxes in input coordinates. It searches for
 * live Text components, so it needs no list kept by the builders, but the scene must be built
 * first.
 */
#include "app/scenes/UiTestScene.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "toolkit/extensions/EngineExt.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <string>

namespace stopgo::app {

namespace {

using namespace platform;
using ui::UiKit;
using ui::UiPalette;

constexpr glm::vec4 kBackground{0.11f, 0.13f, 0.27f, 1.f};
// These three values set both the row rectangles and the content height in BuildList, so the two
// stay in step when one changes.
constexpr int kRows = 12;
constexpr float kRowHeight = 110.f;
constexpr float kRowSpacing = 12.f;

// The bar is anchored to both top corners with its pivot on the top edge, so it spans the canvas
// width and hangs 200 units down from the top.
void BuildHeader(Transform& root) {
    auto& bar = UiKit::Rect(root, "Header", {0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 200.f}, {0.5f, 1.f});
    UiKit::Panel(bar, UiPalette::kBar);
    UiKit::ShadowLabel(bar.GetTransform(), "Title", "UI TEST", UiPalette::kTitleSize);
}

// One line of sample text in its own row of the card, so each size has room of its own.
Text& SampleLine(Transform& card, const char* name, float y, std::string_view text, float size,
                 glm::vec4 color, bool bold) {
    // The row's height follows the font size: size 24 gives a row 33.6 units high. The y offsets
    // passed by the caller are fixed, so a larger size needs its neighbours moved by hand.
    auto& row = UiKit::Box(card, name, {0.f, y}, {860.f, size * 1.4f});
    return UiKit::Label(row.GetTransform(), "Text", text, size, color, bold, TextAnchor::MiddleLeft);
}

void BuildTexts(Transform& root) {
    auto& card = UiKit::Box(root, "TextCard", {0.f, 525.f}, {960.f, 430.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius);
    Transform& c = card.GetTransform();
    SampleLine(c, "Heading", 135.f, "Heading 64", UiPalette::kHeadingSize, UiPalette::kInk, true);
    SampleLine(c, "Body", 55.f, "Body text 44 in blue", UiPalette::kBodySize, UiPalette::kBlue, false);
    SampleLine(c, "Caption", -8.f, "Caption 34, red and bold", UiPalette::kCaptionSize, UiPalette::kBadgeRed,
               true);
    SampleLine(c, "Small", -60.f, "small print 24 in green", 24.f, UiPalette::kUp, false);
    Text& rich = SampleLine(c, "Rich", -130.f, "Rich <color=#ff9e1f>orange</color> and <b>bold</b> text",
                            UiPalette::kBodySize, UiPalette::kInkSoft, false);
    // Markup handling is switched on for this line alone; the other samples leave the setting as
    // the label helper made it.
    rich.SetRichText(true);
}

void BuildButtons(Transform& root) {
    UiKit::PushButton(root, "PlayButton", "PLAY", {-320.f, 185.f}, {280.f, 140.f}, UiPalette::kGreen,
                      UiPalette::kGreenLip);
    UiKit::PushButton(root, "ShopButton", "SHOP", {0.f, 185.f}, {280.f, 140.f}, UiPalette::kBlue,
                      UiPalette::kBlueLip);
    UiKit::PushButton(root, "LockedButton", "LOCKED", {320.f, 185.f}, {280.f, 140.f}, UiPalette::kGrey,
                      UiPalette::kGreyLip)
        .SetInteractable(false);
}

// A rounded box with a check mark shown while on, and its caption to the right.
void BuildToggle(Transform& root, const char* name, const char* caption, float y, bool on) {
    // The box is centred on x = -400 and 90 wide, so it ends at -355, leaving 25 units before the
    // caption's left edge at -330.
    auto& box = UiKit::Box(root, name, {-400.f, y}, {90.f, 90.f});
    auto& frame = UiKit::Panel(box, UiPalette::kCard, 20.f);
    auto& check = UiKit::Icon(box.GetTransform(), "Check", "Check", {0.f, 0.f}, {64.f, 64.f}, UiPalette::kUp);
    auto& toggle = box.GetGameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&frame);
    toggle.SetCheckGraphic(&check);
    // The starting state is set after both graphics are assigned, and without notifying listeners,
    // since this is setup and not a user's change.
    toggle.SetIsOnWithoutNotify(on);

    // The caption is a sibling of the box, not a child. Its pivot is on the left edge, so x = -330
    // is where the text begins whatever the width.
    auto& label = UiKit::Rect(root, std::string(name) + "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {-330.f, y},
                              {300.f, 90.f}, {0.f, 0.5f});
    UiKit::Label(label.GetTransform(), "Text", caption, UiPalette::kBodySize, UiPalette::kWhite, true,
                 TextAnchor::MiddleLeft);
}

void BuildFills(Transform& root) {
    auto& dial = UiKit::Box(root, "Dial", {260.f, -60.f}, {230.f, 230.f});
    UiKit::Panel(dial, UiPalette::kPill).SetSprite("Circle");
    auto& ring = UiKit::Box(dial.GetTransform(), "Ring", {0.f, 0.f}, {200.f, 200.f});
    Image& fill = UiKit::Panel(ring, UiPalette::kGold);
    fill.SetSprite("Ring");
    fill.SetType(ImageType::Filled);
    // The ring is filled around its centre starting at the top; 0.65 of a turn is 234 degrees.
    fill.SetFillMethod(FillMethod::Radial360);
    fill.SetFillOrigin(FillOrigin::RadialTop);
    fill.SetFillAmount(0.65f);
    auto& value = UiKit::Box(dial.GetTransform(), "Value", {0.f, 0.f}, {150.f, 80.f});
    // This text is a plain string, not derived from the fill amount, so change both together.
    UiKit::Label(value.GetTransform(), "Text", "65%", UiPalette::kBodySize, UiPalette::kWhite);

    auto& bar = UiKit::Box(root, "Progress", {0.f, -250.f}, {860.f, 56.f});
    UiKit::Panel(bar, UiPalette::kPill, 28.f);
    // Stretched anchors with a size of -12 make the fill 12 units smaller than the bar on both
    // axes: 848 by 44, a margin of 6 on each side.
    auto& barFill =
        UiKit::Rect(bar.GetTransform(), "Fill", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-12.f, -12.f});
    Image& amount = UiKit::Panel(barFill, UiPalette::kGreen);
    amount.SetType(ImageType::Filled);
    amount.SetFillMethod(FillMethod::Horizontal);
    amount.SetFillOrigin(FillOrigin::Left);
    // The rectangle keeps its full 848 width; the fill amount shows the left 0.4 of it, about 339
    // units.
    amount.SetFillAmount(0.4f);
}

// A vertical list in a clipped viewport, scrolled part way so a row is cut at each edge.
void BuildList(Transform& root) {
    auto& view = UiKit::Box(root, "List", {0.f, -640.f}, {900.f, 560.f});
    UiKit::Panel(view, UiPalette::kCardInset, 24.f);
    view.GetGameObject().AddComponent<RectMask2D>();
    // Rows, the gaps between them, and one spacing of padding at top and bottom: 12 * 110 + 11 *
    // 12 + 2 * 12 = 1476. The padding set on the layout below must match the last term.
    const float height = kRows * kRowHeight + (kRows - 1) * kRowSpacing + 2.f * kRowSpacing;
    // The top-edge pivot makes y = 170 a scroll of 170 units. Rows repeat every 122 units after 12
    // of padding, so row 2 (134 to 244) is cut at the top, and row 6 (622 to 732) loses its last 2
    // units at the bottom edge, 730. The scroll range is 1476 - 560 = 916, so 170 lies well inside
    // it.
    auto& content = UiKit::Rect(view.GetTransform(), "Content", {0.f, 1.f}, {1.f, 1.f}, {0.f, 170.f},
                                {0.f, height}, {0.5f, 1.f});
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding(RectOffset{24.f, 24.f, kRowSpacing, kRowSpacing});
    layout.SetSpacing(kRowSpacing);
    layout.SetChildControlWidth(true);
    // Row heights stay at kRowHeight, which the content height above relies on; widths are left to
    // the layout.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < kRows; ++i) {
        auto& row = UiKit::Rect(content.GetTransform(), "Row" + std::to_string(i + 1), {0.f, 1.f}, {0.f, 1.f},
                                {0.f, 0.f}, {800.f, kRowHeight}, {0.5f, 0.5f});
        UiKit::Panel(row, i % 2 == 0 ? UiPalette::kCard : UiPalette::kCardShade, 18.f);
        auto& label = UiKit::Fill(row.GetTransform(), "Label", 24.f);
        UiKit::Label(label.GetTransform(), "Text", "Row " + std::to_string(i + 1), UiPalette::kBodySize,
                     UiPalette::kInk, false, TextAnchor::MiddleLeft);
    }
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
}

} // namespace

void UiTestScene::Install() {
    // Registration lets a later load by name run the same Build function.
    SceneManager::RegisterScene(std::string(kName), &UiTestScene::Build);
    // Built now rather than by a queued load, so the very first frame shows it.
    Build(SceneManager::ActiveScene());
}

void UiTestScene::Build(platform::Scene&) {
    GameObject& canvasObject = GameObject::Create("UiTest");
    ui::UiCanvas::Setup(canvasObject, 0);
    Transform& root = canvasObject.GetTransform();
    // The full-size background comes first among the siblings so that the parts added after it are
    // drawn on top.
    UiKit::Panel(UiKit::Fill(root, "Background"), kBackground);
    BuildHeader(root);
    BuildTexts(root);
    BuildButtons(root);
    BuildToggle(root, "SoundToggle", "Sound", -5.f, true);
    BuildToggle(root, "MusicToggle", "Music", -125.f, false);
    BuildFills(root);
    BuildList(root);
}

std::vector<UiTestScene::TextBox> UiTestScene::TextBoxes() {
    // Layout must be current before quads and rectangles are read, or a call right after Build
    // could measure stale positions.
    Canvas::ForceUpdateCanvases();
    std::vector<TextBox> boxes;
    for (Text* text : SceneManager::FindObjectsOfType<Text>()) {
        const GameObject& object = text->GetGameObject();
        // Texts under a mask, such as the list rows, are left out because their quads may extend
        // past the part that is visible.
        if (toolkit::EngineExt::GetComponentInParent<RectMask2D>(object, false)) {
            continue;
        }
        const TextLayoutResult& layout = text->Layout();
        // Text without quads has no extent, and front() below needs at least one element.
        if (layout.quads.empty()) {
            continue;
        }
        glm::vec2 lo = layout.quads.front().min;
        glm::vec2 hi = layout.quads.front().max;
        for (const auto& quad : layout.quads) {
            lo = glm::min(lo, quad.min);
            hi = glm::max(hi, quad.max);
        }
        // Quads sit relative to the rect's lower-left corner; input pixels have y down.
        RectTransform& rect = text->GetRectTransform();
        const glm::vec2 origin = rect.Rect().Min();
        const glm::vec2 a = EventSystem::ToInputPosition(rect.LocalPointToScreenPoint(origin + lo));
        const glm::vec2 b = EventSystem::ToInputPosition(rect.LocalPointToScreenPoint(origin + hi));
        // The y flip swaps which corner is lower, so min and max are taken again. Rounding
        // outwards keeps partly covered pixels: an extent from 10.3 to 20.2 becomes 10 to 21, a
        // width of 11.
        const glm::vec2 min = glm::floor(glm::min(a, b));
        const glm::vec2 max = glm::ceil(glm::max(a, b));
        // The path below the canvas names it: every text's own name is not unique (button labels).
        std::string name = object.Name();
        // The walk stops at the ancestor that has no parent, so that root's name is left out of
        // the path, giving names like "TextCard/Heading/Text".
        for (const Transform* up = object.GetTransform().Parent(); up && up->Parent(); up = up->Parent()) {
            name = up->GetGameObject().Name() + "/" + name;
        }
        // The box is stored as x, y, width, height, not as two corners.
        boxes.push_back({std::move(name), glm::ivec4(min, max - min)});
    }
    return boxes;
}

} // namespace stopgo::app
