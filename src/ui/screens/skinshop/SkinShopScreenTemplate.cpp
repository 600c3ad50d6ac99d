/*
 * Builds the skin shop's object trees in code and registers the builders as templates. Build makes
 * the backdrop, then the detail panel, the rarity tabs, the scrolling grid and the gift button,
 * while BuildItem makes a single grid cell. Each builder creates the visual objects first,
 * collects pointers to the ones that change at run time in a Parts struct, and adds the
 * controlling component with that struct at the end. The grid starts empty: the screen receives
 * the cell template's name and the content transform to fill it. The layout constants chain down
 * from the top, so moving one section shifts those below it.
 */
#include "ui/screens/skinshop/SkinShopScreenTemplate.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelSlot.h"
#include "ui/composition/UITemplates.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/skinshop/CharacterItem.h"
#include "ui/screens/skinshop/CharacterPanel.h"
#include "ui/screens/skinshop/CharacterTabButton.h"
#include "ui/screens/skinshop/CharacterTabGroup.h"
#include "ui/screens/skinshop/SkinShopScreen.h"
#include "ui/widgets/CharacterModelView.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <array>

namespace stopgo::ui {

using namespace platform;
using types::CharacterRarity;

namespace {

constexpr glm::vec4 kBackdrop{0.40f, 0.47f, 0.98f, 1.f};
constexpr glm::vec4 kTabIdleFace{0.27f, 0.30f, 0.70f, 1.f};
constexpr glm::vec4 kLocked{0.58f, 0.61f, 0.70f, 1.f};
constexpr glm::vec4 kSelectedFace{1.f, 0.97f, 0.82f, 1.f};
constexpr float kPanelTop = 200.f; // below the coin counter
constexpr float kPanelHeight = 560.f;
// 200 + 560 + 24 = 784 below the top edge. BuildTabs negates it, because positions grow upwards.
constexpr float kTabsTop = kPanelTop + kPanelHeight + 24.f;
constexpr float kTabsHeight = 112.f;
// 784 + 112 + 28 = 924 below the top edge. The selection line hangs under the tabs inside the 28
// gap.
constexpr float kGridTop = kTabsTop + kTabsHeight + 28.f;
constexpr float kGridBottom = 250.f; // above the tab bar
// Shared by the grid, the cell's own size and the scroll anchor, so the three stay in step. Three
// columns need 3 * 318 + 2 * 22 + 24 of padding = 1022 units of width; the view is 40 narrower
// than the screen root.
constexpr glm::vec2 kCell{318.f, 346.f};
constexpr float kCellSpacing = 22.f;

struct TabLook {
    CharacterRarity rarity;
    const char* name;
    const char* label;
    glm::vec4 color;
};

// The order here is the order of the tabs from left to right, and the array's size sets their
// width. The first entry also gives the selection line its initial colour.
constexpr std::array<TabLook, 4> kTabs{{
    {CharacterRarity::Common, "CommonTab", "COMMON", {0.35f, 0.78f, 0.40f, 1.f}},
    {CharacterRarity::Rare, "RareTab", "RARE", {0.22f, 0.62f, 1.f, 1.f}},
    {CharacterRarity::Epic, "EpicTab", "EPIC", {0.70f, 0.36f, 0.98f, 1.f}},
    {CharacterRarity::Legendary, "LegendaryTab", "LEGENDARY", {1.f, 0.62f, 0.12f, 1.f}},
}};

// Makes a red badge that starts hidden, and returns its object so that the owning tab or cell can
// switch it on. It ignores touches, so a tap on the badge reaches what lies under it.
GameObject& Dot(Transform& parent, glm::vec2 position, float size) {
    auto& dot = UiKit::Icon(parent, "PurchaseNotification", "Circle", position, glm::vec2(size),
                            UiPalette::kBadgeRed);
    dot.SetRaycastTarget(false);
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
}

// A place where a model stands: the slot that draws it, and the model root at the place's feet,
// turned a little to the left and sized to fill it.
Transform& ModelPlace(RectTransform& place, float feetY, float scale) {
    place.GetGameObject().AddComponent<UiModelSlot>();
    // A box of zero size marks the point the model stands on, so scaling the root makes the model
    // grow from its feet. In a cell, a model 2 units tall reaches from -120 to -120 + 2 * 112 =
    // 104, inside a preview that spans -145 to 145.
    auto& feet = UiKit::Box(place.GetTransform(), "Feet", {0.f, feetY}, glm::vec2(0.f));
    auto& root = UiKit::Box(feet.GetTransform(), "ModelRoot", {0.f, 0.f}, glm::vec2(0.f));
    root.GetTransform().SetLocalScale(glm::vec3(scale));
    // 200 degrees about the vertical axis is a half turn plus 20; the 8 degrees tilt the model
    // about the horizontal axis.
    root.GetTransform().SetLocalEulerAngles({8.f, 200.f, 0.f});
    return root.GetTransform();
}

// A pill with an icon left of its text; returns the text.
Text& PricePill(Transform& parent, const char* name, const char* icon, bool coin, glm::vec2 position,
                glm::vec2 size, GameObject*& view) {
    auto& pill = UiKit::Box(parent, name, position, size);
    // A radius of half the height makes the ends fully round.
    UiKit::Panel(pill, UiPalette::kPill, size.y * 0.5f).SetRaycastTarget(false);
    // Leaves 7 units above and below the icon, and the next line puts it 8 units from the left
    // end. A 230 by 68 pill gets a 54 unit icon centred at -115 + 27 + 8 = -80.
    const float iconSize = size.y - 14.f;
    const glm::vec2 iconAt{-size.x * 0.5f + iconSize * 0.5f + 8.f, 0.f};
    if (coin) {
        UiKit::CoinIcon(pill.GetTransform(), "Icon", iconAt, iconSize);
    } else {
        UiKit::Icon(pill.GetTransform(), "Icon", icon, iconAt, glm::vec2(iconSize), UiPalette::kWhite);
    }
    // The text area takes what the icon leaves, with 8 units on either side. In the 230 wide pill
    // it is 230 - 54 - 24 = 152 wide and centred at 31, so it runs from -45 to 107, while the icon
    // ends at -53.
    auto& area = UiKit::Rect(pill.GetTransform(), "Value", {0.f, 0.f}, {1.f, 1.f},
                             {iconSize * 0.5f + 4.f, 0.f}, {-iconSize - 24.f, 0.f});
    // Hands back the whole pill through the reference, so the caller can hide icon, background and
    // text together; the returned text is only for changing the value.
    view = &pill.GetGameObject();
    return UiKit::ShadowLabel(area.GetTransform(), "Text", "0", size.y * 0.62f);
}

// Builds the card with the model stage on the left and the name, rarity and action area on the
// right. The stage covers 30 to 470 from the left edge and the info column 20 to 520 from the
// right, so they stay apart while the card is at least 990 wide.
CharacterPanel& BuildPanel(Transform& t) {
    // The pivot at the top edge makes the position the card's top, so changing the height moves
    // only the bottom.
    auto& panel = UiKit::Rect(t, "CharacterPanel", {0.f, 1.f}, {1.f, 1.f}, {0.f, -kPanelTop},
                              {-60.f, kPanelHeight}, {0.5f, 1.f});
    UiKit::Card(panel, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius)
        .SetRaycastTarget(false);
    Transform& p = panel.GetTransform();

    // The stage: a soft floor under the model.
    auto& stage = UiKit::Rect(p, "Stage", {0.f, 0.f}, {0.f, 1.f}, {250.f, 0.f}, {440.f, -40.f});
    UiKit::Panel(stage, UiPalette::kCardInset, 36.f).SetRaycastTarget(false);
    UiKit::Panel(UiKit::Box(stage.GetTransform(), "Floor", {0.f, -200.f}, {300.f, 60.f}),
                 UiPalette::kCardShade, 30.f)
        .SetRaycastTarget(false);
    auto& preview = UiKit::Box(stage.GetTransform(), "Preview", {0.f, 0.f}, {440.f, 520.f});
    Transform& modelRoot = ModelPlace(preview, -200.f, SkinShopScreenTemplate::kPanelModelScale);
    auto& view = preview.GetGameObject().AddComponent<CharacterModelView>(modelRoot);

    auto& info = UiKit::Rect(p, "Info", {1.f, 0.f}, {1.f, 1.f}, {-270.f, 0.f}, {500.f, -40.f});
    Transform& i = info.GetTransform();
    auto& nameBox = UiKit::Rect(i, "Name", {0.f, 1.f}, {1.f, 1.f}, {0.f, -70.f}, {0.f, 110.f});
    Text& name =
        UiKit::Label(nameBox.GetTransform(), "Text", "Classic", UiPalette::kHeadingSize, UiPalette::kInk);
    auto& rarityBox = UiKit::Box(i, "Rarity", {0.f, 110.f}, {300.f, 70.f});
    UiKit::Panel(rarityBox, UiPalette::kInkSoft, 35.f).SetRaycastTarget(false);
    Text& rarity =
        UiKit::Label(rarityBox.GetTransform(), "Text", "COMMON", UiPalette::kCaptionSize, UiPalette::kWhite);

    // The buy, ad and equip buttons and the equipped panel all share this place and size, so
    // showing two at once would draw one over the other.
    const glm::vec2 buttonAt{0.f, -130.f};
    const glm::vec2 buttonSize{440.f, 170.f};
    CharacterPanel::Parts parts;
    parts.characterModel = &view;
    parts.characterName = &name;
    parts.characterRarity = &rarity;

    Button& buy =
        UiKit::PushButton(i, "BuyButton", "", buttonAt, buttonSize, UiPalette::kGreen, UiPalette::kGreenLip);
    // The price and coin go on the button's face, which relies on PushButton naming that child
    // "Face". The button's own label is empty because the price text is built by hand next to the
    // coin.
    Transform& buyFace = *buy.GetTransform().Find("Face");
    UiKit::CoinIcon(buyFace, "Coin", {-140.f, 0.f}, 96.f);
    auto& buyValue = UiKit::Rect(buyFace, "Price", {0.f, 0.f}, {1.f, 1.f}, {50.f, 0.f}, {-120.f, 0.f});
    parts.buyButton = &buy;
    parts.buyPriceText =
        &UiKit::ShadowLabel(buyValue.GetTransform(), "Text", "1000", UiPalette::kButtonSize + 8.f);

    Button& ads = ScreenKit::LabelledIconButton(i, "WatchAdsButton", "0/3", "Icon/Play", buttonAt, buttonSize,
                                                UiPalette::kBlue, UiPalette::kBlueLip);
    parts.watchAdsButton = &ads;
    // This label came with the button, so it is looked up instead of being built like the buy
    // price.
    parts.adsPriceText = UiKit::ButtonLabel(ads);

    Button& equip = UiKit::PushButton(i, "EquipButton", "EQUIP", buttonAt, buttonSize, UiPalette::kOrange,
                                      UiPalette::kOrangeLip);
    parts.equipButton = &equip;

    auto& equipped = UiKit::Box(i, "EquippedPanel", buttonAt, buttonSize);
    UiKit::Panel(equipped, UiPalette::kCardInset, UiPalette::kButtonRadius).SetRaycastTarget(false);
    UiKit::Icon(equipped.GetTransform(), "Check", "Icon/Check", {-140.f, 0.f}, glm::vec2(90.f),
                UiPalette::kUp);
    auto& equippedText =
        UiKit::Rect(equipped.GetTransform(), "Label", {0.f, 0.f}, {1.f, 1.f}, {50.f, 0.f}, {-130.f, 0.f});
    UiKit::Label(equippedText.GetTransform(), "Text", "EQUIPPED", UiPalette::kButtonSize - 6.f,
                 UiPalette::kUp);
    parts.equippedPanel = &equipped.GetGameObject();
    // All four start hidden; until the panel component activates one, the action area is empty.
    for (GameObject* object :
         {&buy.GetGameObject(), &ads.GetGameObject(), &equip.GetGameObject(), &equipped.GetGameObject()}) {
        object->SetActive(false);
    }
    return panel.GetGameObject().AddComponent<CharacterPanel>(parts);
}

// Builds one button per kTabs entry plus the selection line, and gives both to the group on the
// row.
CharacterTabGroup& BuildTabs(Transform& t) {
    auto& row =
        UiKit::Rect(t, "Tabs", {0.f, 1.f}, {1.f, 1.f}, {0.f, -kTabsTop}, {-60.f, kTabsHeight}, {0.5f, 1.f});
    std::vector<CharacterTabButton*> tabs;
    // Tabs are placed by anchor fractions, so they share any row width evenly: with four, the
    // second spans 0.25 to 0.5. The -14 in each cell's size leaves a gap of 14 between neighbours.
    const float width = 1.f / static_cast<float>(kTabs.size());
    for (std::size_t n = 0; n < kTabs.size(); ++n) {
        const TabLook& look = kTabs[n];
        auto& cell = UiKit::Rect(row.GetTransform(), look.name, {width * static_cast<float>(n), 0.f},
                                 {width * static_cast<float>(n + 1), 1.f}, {0.f, 0.f}, {-14.f, 0.f});
        Image& face = UiKit::Panel(cell, kTabIdleFace, 30.f);
        auto& button = cell.GetGameObject().AddComponent<Button>();
        // Pressing scales the tab; the face colour is left to CharacterTabButton, which gets the
        // same image with its enabled and disabled colours.
        button.SetTransition(Selectable::Transition::Scale);
        auto& label = UiKit::Fill(cell.GetTransform(), "Label", 8.f);
        UiKit::ShadowLabel(label.GetTransform(), "Text", look.label, UiPalette::kTabSize);
        CharacterTabButton::Parts parts;
        parts.button = &button;
        parts.targetImage = &face;
        parts.enabledColor = look.color;
        parts.disabledColor = kTabIdleFace;
        parts.purchaseNotification = &Dot(cell.GetTransform(), {110.f, 42.f}, 36.f);
        parts.rarity = look.rarity;
        tabs.push_back(&cell.GetGameObject().AddComponent<CharacterTabButton>(parts));
    }
    // Starts across the whole row. At 8 high and centred 14 below the row's bottom edge, it ends
    // 18 below it, short of the grid.
    auto& line =
        UiKit::Rect(row.GetTransform(), "SelectionLine", {0.f, 0.f}, {1.f, 0.f}, {0.f, -14.f}, {0.f, 8.f});
    Image& lineImage = UiKit::Panel(line, kTabs[0].color, 4.f);
    lineImage.SetRaycastTarget(false);
    return row.GetGameObject().AddComponent<CharacterTabGroup>(std::move(tabs), &lineImage);
}

} // namespace

void SkinShopScreenTemplate::Build(GameObject& root) {
    // Comes before any icon is made, since the icons below are requested by name. BuildItem does
    // the same, so neither builder depends on the other having run.
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    Transform& t = root.GetTransform();
    // The shop covers the level behind it and takes every touch that misses its parts.
    UiKit::Panel(UiKit::Fill(t, "Backdrop", -40.f), kBackdrop);

    SkinShopScreen::Parts parts;
    // Creation order matters: later siblings draw over earlier ones, so the backdrop above must
    // come first and these parts after it.
    parts.characterPanel = &BuildPanel(t);
    parts.tabGroup = &BuildTabs(t);

    // The rect stretches with the screen, so its insets are written as an offset and a size
    // change. The height shrinks by 924 + 250 = 1174, and the centre moves by (250 - 924) / 2 =
    // -337, which leaves 587 + 337 = 924 above and 587 - 337 = 250 below.
    auto& view = UiKit::Rect(t, "Scroll", {0.f, 0.f}, {1.f, 1.f}, {0.f, (kGridBottom - kGridTop) * 0.5f},
                             {-40.f, -(kGridTop + kGridBottom)});
    // Clips the cells to the view, so scrolled rows do not draw over the tabs or the tab bar.
    view.GetGameObject().AddComponent<RectMask2D>();
    UiKit::Panel(view, glm::vec4(1.f, 1.f, 1.f, 0.001f)); // drags anywhere in the view scroll it
    // Anchored and pivoted at the top, so added rows extend the content downwards and the first
    // row stays in place.
    auto& content = UiKit::Rect(view.GetTransform(), "Content", {0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f},
                                {0.f, 0.f}, {0.5f, 1.f});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(kCell);
    grid.SetSpacing(glm::vec2(kCellSpacing));
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid.SetPadding(RectOffset{12.f, 12.f, 16.f, 24.f});
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    // Takes the height from the grid, so the scroll range follows the number of cells. Seven cells
    // make three rows: 3 * 346 + 2 * 22 + 40 of padding = 1122.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // A selected cell is scrolled to the first row's height.
    auto& anchor = UiKit::Rect(view.GetTransform(), "ScrollAnchor", {0.5f, 1.f}, {0.5f, 1.f},
                               {0.f, -16.f - kCell.y * 0.5f}, glm::vec2(0.f));
    parts.itemRoot = &content.GetTransform();
    parts.itemTemplate = kItemTemplate;
    parts.scrollRect = &scroll;
    // The anchor's y is -16 - 173 = -189, the centre of the first row when the content is
    // unscrolled. The 16 repeats the grid's top padding, so the two must change together.
    parts.scrollAnchor = &anchor;

    // A point of zero size in the corner, so the gift's position counts from there. The button
    // covers 30 to 350 across and 30 to 160 down, ending above the panel's top at 200.
    auto& corner = UiKit::Rect(t, "TopLeft", {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Button& gift = UiKit::PushButton(corner.GetTransform(), "CoinsRewardButton", "", {190.f, -95.f},
                                     {320.f, 130.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    Transform& giftFace = *gift.GetTransform().Find("Face");
    UiKit::Icon(giftFace, "Gift", "Icon/Gift", {-105.f, 4.f}, glm::vec2(86.f), UiPalette::kWhite);
    UiKit::CoinIcon(giftFace, "Coin", {-28.f, 0.f}, 58.f);
    auto& giftValue = UiKit::Rect(giftFace, "Reward", {0.f, 0.f}, {1.f, 1.f}, {72.f, 0.f}, {-150.f, 0.f});
    parts.coinsRewardButton = &gift;
    parts.coinsRewardText =
        &UiKit::ShadowLabel(giftValue.GetTransform(), "Text", "0", UiPalette::kButtonSize);

    root.AddComponent<SkinShopScreen>(parts);
}

// Builds one cell, with positions measured from its centre, so half of kCell reaches an edge.
// Backgrounds come first and the badges, prices and labels after the preview, which keeps them in
// front of it.
void SkinShopScreenTemplate::BuildItem(GameObject& root) {
    ScreenIcons::EnsureAdded();
    auto& rect = RectTransform::Of(root);
    rect.SetSizeDelta(kCell);
    Transform& t = root.GetTransform();
    // The whole cell takes the touch.
    auto& hit = root.AddComponent<Image>();
    hit.SetColor(glm::vec4(1.f, 1.f, 1.f, 0.f));

    // Both backgrounds fill the cell and exist from the start; the item gets both objects and
    // changes its look by switching them. A new cell begins deselected.
    auto& deselected = UiKit::Fill(t, "DeselectedPanel");
    UiKit::Card(deselected, UiPalette::kCard, UiPalette::kCardShade, 36.f).SetRaycastTarget(false);
    auto& selected = UiKit::Fill(t, "SelectedPanel");
    Image& glow = UiKit::Card(selected, kSelectedFace, UiPalette::kGold, 36.f);
    glow.SetRaycastTarget(false);
    glow.SetOutlineWidth(8.f);
    glow.SetOutlineColor(UiPalette::kGold);
    selected.GetGameObject().SetActive(false);

    auto& preview = UiKit::Box(t, "Preview", {0.f, 26.f}, {300.f, 290.f});
    Transform& modelRoot = ModelPlace(preview, -120.f, SkinShopScreenTemplate::kCellModelScale);
    auto& view = preview.GetGameObject().AddComponent<CharacterModelView>(modelRoot);

    CharacterItem::Parts parts;
    parts.modelView = &view;
    parts.modelRoot = &modelRoot;
    parts.lockedMaterial = Material::Create("Locked skin", kLocked);
    parts.selectedPanel = &selected.GetGameObject();
    parts.deselectedPanel = &deselected.GetGameObject();
    // The checkmark sits in the top right corner at (115, 129) and the notification dot in the top
    // left at (-123, 137), so both can show together.
    auto& check = UiKit::Icon(t, "Checkmark", "Circle", {kCell.x * 0.5f - 44.f, kCell.y * 0.5f - 44.f},
                              glm::vec2(64.f), UiPalette::kUp);
    check.SetRaycastTarget(false);
    UiKit::Icon(check.GetTransform(), "Check", "Icon/Check", {0.f, 0.f}, glm::vec2(48.f), UiPalette::kWhite)
        .SetRaycastTarget(false);
    check.GetGameObject().SetActive(false);
    parts.checkmark = &check.GetGameObject();
    parts.purchaseNotification = &Dot(t, {-kCell.x * 0.5f + 36.f, kCell.y * 0.5f - 36.f}, 36.f);
    // Both price pills are centred at -173 + 48 = -125 and end 14 above the cell's bottom edge.
    // They and the chapter label overlap, so a cell has room for just one of them.
    parts.coinsPriceValue = &PricePill(t, "CoinsPriceView", "", true, {0.f, -kCell.y * 0.5f + 48.f},
                                       {230.f, 68.f}, parts.coinsPriceView);
    parts.adsPriceValue = &PricePill(t, "AdsPriceView", "Icon/Play", false, {0.f, -kCell.y * 0.5f + 48.f},
                                     {200.f, 68.f}, parts.adsPriceView);
    auto& chapter = UiKit::Box(t, "ChapterUnlockLabel", {0.f, -kCell.y * 0.5f + 56.f}, {290.f, 96.f});
    parts.chapterUnlockLabel = &UiKit::Label(chapter.GetTransform(), "Text", "COMPLETE\nCHAPTER 1",
                                             UiPalette::kCaptionSize - 4.f, UiPalette::kInkSoft);
    // Hides the text's own object, not the box around it. The item holds the text, so that is the
    // object to activate again.
    parts.chapterUnlockLabel->GetGameObject().SetActive(false);
    root.AddComponent<CharacterItem>(parts);
}

// Must run before the screen or a cell is created from its template. The cell's key is the same
// constant that Build hands to the screen, so the two cannot drift apart.
void SkinShopScreenTemplate::Register() {
    Templates::Register(UITemplates::ScreenId(types::EScreenType::SkinShopScreen), Build);
    Templates::Register(kItemTemplate, BuildItem);
}

} // namespace stopgo::ui
