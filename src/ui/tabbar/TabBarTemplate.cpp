/*
 * Builds the tab bar in code: a rounded background, one equally wide tab per kTabs entry, badges
 * for some of them and a toast above the bar. Each tab carries three complete looks, which its
 * TabBarItem switches between. Build collects pointers to the items, badges and toast and hands
 * them to the TabBarView on the root, which has to be added last because it takes them in its
 * constructor.
 */
#include "ui/tabbar/TabBarTemplate.h"

#include "platform/render/Curve.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "types/EScreenType.h"
#include "ui/ads/BottomInsetLayoutAdjuster.h"
#include "ui/badges/CharactersNotificationView.h"
#include "ui/badges/DailyMissionsNotificationView.h"
#include "ui/badges/NotificationBadge.h"
#include "ui/badges/SpecialLevelsNotificationView.h"
#include "ui/tabbar/TabBarItem.h"
#include "ui/tabbar/TabBarView.h"
#include "ui/widgets/ErrorMessageView.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <array>
#include <string>
#include <vector>

namespace stopgo::ui {

using namespace platform;
using types::EScreenType;

namespace {

struct TabSpec {
    EScreenType screen;
    const char* object;
    const char* label;
    const char* icon;
};

// The order here is the order from left to right, and the number of entries sets the tab width.
// The array size is fixed, so adding a tab means changing the 4 too, and a tab that needs a badge
// also needs a case in Build.
constexpr std::array<TabSpec, 4> kTabs{{
    {EScreenType::SkinShopScreen, "SkinShopTab", "SKINS", "Icon/Shirt"},
    {EScreenType::SpecialLevelsScreen, "SpecialLevelsTab", "SPECIAL", "Icon/Trophy"},
    {EScreenType::LobbyScreen, "LobbyTab", "HOME", "Icon/Home"},
    {EScreenType::DailyMissionsScreen, "DailyMissionsTab", "MISSIONS", "Icon/Missions"},
}};

// Icon over a caption, in one colour.
GameObject& IconAndCaption(Transform& parent, const char* name, const TabSpec& tab, glm::vec4 color,
                           float iconSize, float iconY) {
    // Used for both the idle and the locked look. Only the label and icon of the spec are read.
    auto& group = UiKit::Fill(parent, name);
    UiKit::Icon(group.GetTransform(), "Icon", tab.icon, {0.f, iconY}, glm::vec2(iconSize), color);
    // Anchored to the bottom edge over the full width, so the caption follows the tab's width
    // while its height stays 48.
    auto& caption =
        UiKit::Rect(group.GetTransform(), "Caption", {0.f, 0.f}, {1.f, 0.f}, {0.f, 34.f}, {0.f, 48.f});
    UiKit::Label(caption.GetTransform(), "Text", tab.label, UiPalette::kTabSize, color);
    return group.GetGameObject();
}

// The tab's look while selected: a raised golden tile the icon pops out of.
GameObject& SelectedLook(Transform& parent, const TabSpec& tab) {
    auto& look = UiKit::Fill(parent, "Selected");
    // Lifted by 26 and 20 narrower than the tab, so the tile stands above its neighbours and
    // leaves a gap beside them.
    auto& tile = UiKit::Rect(look.GetTransform(), "Tile", {0.f, 0.f}, {1.f, 1.f}, {0.f, 26.f}, {-20.f, 0.f});
    UiKit::Card(tile, UiPalette::kOrange, UiPalette::kOrangeLip, 40.f).SetRaycastTarget(false);
    auto& content = UiKit::Fill(tile.GetTransform(), "Content");
    // The same icon in the shadow colour, 6 lower than the white one (28 against 34). It is made
    // first so that it ends up behind.
    UiKit::Icon(content.GetTransform(), "IconShadow", tab.icon, {0.f, 28.f}, glm::vec2(118.f),
                UiPalette::kShadow);
    UiKit::Icon(content.GetTransform(), "Icon", tab.icon, {0.f, 34.f}, glm::vec2(118.f), UiPalette::kWhite);
    auto& caption =
        UiKit::Rect(content.GetTransform(), "Caption", {0.f, 0.f}, {1.f, 0.f}, {0.f, 38.f}, {0.f, 52.f});
    UiKit::ShadowLabel(caption.GetTransform(), "Text", tab.label, UiPalette::kTabSize + 4.f);
    return look.GetGameObject();
}

TabBarItem& Tab(Transform& bar, const TabSpec& tab, int index, int count) {
    // Anchors are fractions of the bar, so the tabs fit any width. With four tabs, index 1 spans
    // 0.25 to 0.5; its right edge is computed just like the left edge of index 2, so no gap opens
    // between them. The count must not be zero.
    const float x0 = static_cast<float>(index) / static_cast<float>(count);
    const float x1 = static_cast<float>(index + 1) / static_cast<float>(count);
    auto& rect = UiKit::Rect(bar, tab.object, {x0, 0.f}, {x1, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The whole tab takes the touch; its looks are drawn over this clear area.
    UiKit::Panel(rect, glm::vec4(0.f));
    auto& button = rect.GetGameObject().AddComponent<Button>();
    // Pressing shrinks the tab to 94 percent instead of tinting it, as the button's own area is
    // clear and a tint would hardly show.
    button.SetTransition(Selectable::Transition::Scale);
    button.SetPressedScale(0.94f);

    GameObject& active = IconAndCaption(rect.GetTransform(), "Active", tab, UiPalette::kTabIdle, 96.f, 22.f);
    GameObject& selected = SelectedLook(rect.GetTransform(), tab);
    // Reuses the idle layout with a lock in place of the tab's icon. The object name can stay
    // empty because IconAndCaption does not read it.
    GameObject& locked =
        IconAndCaption(rect.GetTransform(), "Locked", {tab.screen, "", tab.label, "Icon/Lock"},
                       glm::vec4(0.55f, 0.55f, 0.72f, 1.f), 80.f, 22.f);
    // Leaves only the idle look on, which matches a new TabBarItem: not locked and not selected.
    locked.SetActive(false);
    selected.SetActive(false);

    // The icon part stays null: the normal icons are children of the active and selected roots, so
    // they vanish with those when the tab is locked. The whole locked look, caption included,
    // serves as the lock icon.
    TabBarItem::Parts parts;
    parts.button = &button;
    parts.screenType = tab.screen;
    parts.activeRoot = &active;
    parts.selectedRoot = &selected;
    parts.lockIcon = &locked;
    return rect.GetGameObject().AddComponent<TabBarItem>(parts);
}

// The holder is anchored to the bar's top edge with its pivot at the bottom, so the message starts
// 40 above the bar. The component sits on the holder and is given the pill, its canvas group and
// the text to work on.
ErrorMessageView& Toast(Transform& root) {
    auto& holder =
        UiKit::Rect(root, "LockedMessage", {0.f, 1.f}, {1.f, 1.f}, {0.f, 40.f}, {0.f, 120.f}, {0.5f, 0.f});
    auto& pill = UiKit::Box(holder.GetTransform(), "Toast", {0.f, 0.f}, {760.f, 112.f});
    UiKit::Panel(pill, UiPalette::kPill, 56.f).SetRaycastTarget(false);
    auto& group = pill.GetGameObject().AddComponent<CanvasGroup>();
    // Keeps the message from catching touches meant for the screen behind it.
    group.SetBlocksRaycasts(false);
    UiKit::Icon(pill.GetTransform(), "Lock", "Icon/Lock", {-320.f, 0.f}, glm::vec2(60.f), UiPalette::kGold);
    auto& textArea =
        UiKit::Rect(pill.GetTransform(), "TextArea", {0.f, 0.f}, {1.f, 1.f}, {40.f, 0.f}, {-150.f, -20.f});
    Text& text =
        UiKit::Label(textArea.GetTransform(), "Text", "", UiPalette::kBodySize - 4.f, UiPalette::kWhite);
    auto& toast = holder.GetGameObject().AddComponent<ErrorMessageView>(pill, group, text);
    // Both curves run over the lifetime from 0 to 1. With a duration of 2 the climb to 180 ends at
    // 0.7 (0.35 of it), full opacity lasts until 1.32 (0.66 of it), and the message is gone at 2.
    toast.SetPositions({0.f, 0.f}, {0.f, 180.f});
    toast.SetDuration(2.f);
    // Rises quickly, then rests and fades out over the last third.
    toast.SetAlphaToLifetime(Curve({{0.f, 1.f, 0.f, 0.f, CurveInterpolation::Linear},
                                    {0.66f, 1.f, 0.f, 0.f, CurveInterpolation::Linear},
                                    {1.f, 0.f, 0.f, 0.f, CurveInterpolation::Linear}}));
    toast.SetPosToLifetime(Curve::EaseInOut(0.f, 0.f, 0.35f, 1.f));
    return toast;
}

} // namespace

void TabBarTemplate::Build(GameObject& root) {
    UiIcons::EnsureAdded();
    auto& rect = RectTransform::Of(root);
    // Anchored across the bottom edge: a width delta of 0 means the full parent width, while the
    // height is fixed at kHeight.
    rect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect.SetPivot({0.5f, 0.f});
    rect.SetSizeDelta({0.f, kHeight});
    rect.SetAnchoredPosition({0.f, 0.f});
    // The bar sits on top of the banner.
    root.AddComponent<BottomInsetLayoutAdjuster>(
        BottomInsetLayoutAdjuster::Settings{&rect, false, 0.f, true, 0.f});

    // The bar runs past the bottom edge so only its upper corners are rounded.
    auto& shade = UiKit::Rect(root.GetTransform(), "BarShade", {0.f, 0.f}, {1.f, 1.f}, {0.f, -60.f},
                              {24.f, 72.f}, {0.5f, 0.f});
    // Shade and bar share the same lower edge, 60 below the root, but the shade is 12 taller (72
    // against 60), so a strip of it shows above the bar as a rim. It has to be made before the bar
    // to lie behind it.
    UiKit::Panel(shade, UiPalette::kBarShade, 64.f);
    auto& bar = UiKit::Rect(root.GetTransform(), "Bar", {0.f, 0.f}, {1.f, 1.f}, {0.f, -60.f}, {24.f, 60.f},
                            {0.5f, 0.f});
    UiKit::Panel(bar, UiPalette::kBar, 64.f);
    auto& tabs = UiKit::Rect(root.GetTransform(), "Tabs", {0.f, 0.f}, {1.f, 1.f}, {0.f, 6.f}, {-24.f, -12.f});

    std::vector<TabBarItem*> items;
    // Holds three entries for four tabs, since the lobby tab gets none. A badge's index is
    // therefore not its tab's index: the missions badge is number 2 here, its tab number 3.
    std::vector<NotificationView*> badges;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        TabBarItem& item =
            Tab(tabs.GetTransform(), kTabs[i], static_cast<int>(i), static_cast<int>(kTabs.size()));
        items.push_back(&item);
        Transform& tab = item.GetTransform();
        switch (kTabs[i].screen) {
        case EScreenType::SkinShopScreen:
            // The notification view is added to the tab itself, while the badge it controls is
            // built as part of the tab at the given offset, so both go wherever the tab goes.
            badges.push_back(&tab.GetGameObject().AddComponent<CharactersNotificationView>(
                NotificationBadge::Build(tab, {70.f, 70.f})));
            break;
        case EScreenType::SpecialLevelsScreen:
            badges.push_back(&tab.GetGameObject().AddComponent<SpecialLevelsNotificationView>(
                NotificationBadge::Build(tab, {70.f, 70.f})));
            break;
        case EScreenType::DailyMissionsScreen:
            badges.push_back(&tab.GetGameObject().AddComponent<DailyMissionsNotificationView>(
                NotificationBadge::Build(tab, {70.f, 70.f})));
            break;
        default:
            break;
        }
    }
    // Made after the tabs, as a child of the root, so it is drawn over them and moves with the bar
    // when the bottom inset changes.
    ErrorMessageView& toast = Toast(root.GetTransform());
    // Only the pointer lists are moved; the components belong to their game objects.
    root.AddComponent<TabBarView>(std::move(items), std::move(badges), &toast);
}

} // namespace stopgo::ui
