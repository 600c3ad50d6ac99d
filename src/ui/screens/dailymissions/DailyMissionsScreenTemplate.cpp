/*
 * Builds the screen's widget tree in code and attaches the view components that drive it. Each
 * builder creates its boxes, collects pointers to the changing widgets in a Parts struct, and
 * passes that to AddComponent once it is filled. Build puts the pieces together and adds the
 * screen component last. Texts written here are placeholders that hold until the views refresh.
 * The card builder is also handed to the screen, which uses it when a day has more missions than
 * the cards made here.
 */
#include "ui/screens/dailymissions/DailyMissionsScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/dailymissions/DailyMissionsButtonView.h"
#include "ui/screens/dailymissions/DailyMissionsCardView.h"
#include "ui/screens/dailymissions/DailyMissionsChapterView.h"
#include "ui/screens/dailymissions/DailyMissionsScreen.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <cstdio>
#include <string>

namespace stopgo::ui {

using namespace platform;

namespace {

constexpr glm::vec2 kCardSize{960.f, 210.f};
// Measured from one card's centre to the next: with cards 210 high, this leaves a gap of 22.
constexpr float kCardSpacing = 232.f;
constexpr glm::vec4 kTeal{0.16f, 0.76f, 0.74f, 1.f};
constexpr glm::vec4 kTealLip{0.08f, 0.50f, 0.52f, 1.f};
constexpr glm::vec4 kPurple{0.62f, 0.36f, 0.96f, 1.f};
constexpr glm::vec4 kChestWood{0.66f, 0.38f, 0.18f, 1.f};
constexpr glm::vec4 kChestLid{0.80f, 0.48f, 0.22f, 1.f};

// A push button whose caption leaves room on its left for the play icon of an ad-paid button.
DailyMissionsButtonView& MissionButton(Transform& parent, std::string name, std::string_view caption,
                                       glm::vec2 at, glm::vec2 size, glm::vec4 face, glm::vec4 lip,
                                       float textSize) {
    Button& button = UiKit::PushButton(parent, std::move(name), caption, at, size, face, lip);
    ScreenKit::SetButtonLabelSize(button, textSize);
    Text* label = UiKit::ButtonLabel(button);
    // Placed from the button's size, left of its centre. A 230 by 130 button puts the icon at x =
    // -115 + 54.6 = -60.4 and makes it 59.8 wide.
    auto& icon =
        UiKit::Icon(button.GetTransform(), "AdIcon", "Icon/Play", {-size.x * 0.5f + size.y * 0.42f, 6.f},
                    glm::vec2(size.y * 0.46f), UiPalette::kWhite);
    // Without this the icon could catch the press meant for the button beneath it.
    icon.SetRaycastTarget(false);
    // Starts hidden; the button view receives the object so that it can switch the icon.
    icon.GetGameObject().SetActive(false);
    return button.GetGameObject().AddComponent<DailyMissionsButtonView>(button, *label, icon.GetGameObject());
}

DailyMissionsChapterView& ChapterPanel(Transform& t) {
    auto& panel = UiKit::Box(t, "Chapter", {0.f, 440.f}, {960.f, 290.f});
    UiKit::Card(panel, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius)
        .SetRaycastTarget(false);
    DailyMissionsChapterView::Parts parts;
    auto& text = UiKit::Box(panel.GetTransform(), "Description", {-150.f, 50.f}, {600.f, 140.f});
    parts.description = &UiKit::Label(text.GetTransform(), "Text", "COMPLETE 6 MISSIONS\nTO GET A SKIN",
                                      UiPalette::kBodySize, UiPalette::kInk);
    parts.progressFill =
        &ScreenKit::Bar(panel.GetTransform(), "Progress", {-150.f, -70.f}, {600.f, 64.f}, kTeal);
    // Has the same position and size as the bar, so the count reads across it.
    auto& count = UiKit::Box(panel.GetTransform(), "Count", {-150.f, -70.f}, {600.f, 64.f});
    parts.progressLabel = &UiKit::ShadowLabel(count.GetTransform(), "Text", "0/6", UiPalette::kCaptionSize);

    // The reward: the chapter's skin on a shirt badge in its colour, or a chest.
    auto& reward = UiKit::Box(panel.GetTransform(), "Reward", {300.f, 0.f}, {240.f, 240.f});
    // The skin and the chest lie on the same spot, which works because the chapter view never
    // shows both.
    auto& skin = UiKit::Box(reward.GetTransform(), "Skin", {0.f, 0.f}, {240.f, 240.f});
    UiKit::Icon(skin.GetTransform(), "Glow", "Star", {0.f, 0.f}, glm::vec2(250.f),
                glm::vec4(1.f, 0.86f, 0.3f, 0.5f))
        .SetRaycastTarget(false);
    UiKit::Icon(skin.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(190.f), kPurple)
        .SetRaycastTarget(false);
    // No colour is given here, since the chapter view tints the shirt when it has a skin.
    parts.skinTint = &UiKit::Icon(skin.GetTransform(), "Shirt", "Icon/Shirt", {0.f, 0.f}, glm::vec2(130.f));
    parts.skinTint->SetRaycastTarget(false);
    // The parent box is handed over, so the glow, the circle and the shirt switch together.
    parts.skinPreview = &skin.GetGameObject();
    // The chest is put together from plain panels. The lid spans y 2 to 70 and the box -72 to 16,
    // so they overlap, and the band from -4 to 12 runs across the join.
    auto& chest = UiKit::Box(reward.GetTransform(), "Chest", {0.f, 0.f}, {200.f, 200.f});
    auto& lid = UiKit::Box(chest.GetTransform(), "Lid", {0.f, 36.f}, {180.f, 68.f});
    UiKit::Panel(lid, kChestLid, 24.f).SetRaycastTarget(false);
    auto& box = UiKit::Box(chest.GetTransform(), "Box", {0.f, -28.f}, {180.f, 88.f});
    UiKit::Card(box, kChestWood, UiPalette::kOrangeLip, 12.f).SetRaycastTarget(false);
    auto& band = UiKit::Box(chest.GetTransform(), "Band", {0.f, 4.f}, {188.f, 16.f});
    UiKit::Panel(band, UiPalette::kGold, 6.f).SetRaycastTarget(false);
    auto& lock = UiKit::Box(chest.GetTransform(), "Lock", {0.f, -4.f}, glm::vec2(40.f));
    UiKit::Panel(lock, UiPalette::kGold, 10.f).SetRaycastTarget(false);
    parts.chestPreview = &chest.GetGameObject();
    return panel.GetGameObject().AddComponent<DailyMissionsChapterView>(parts);
}

} // namespace

DailyMissionsCardView& DailyMissionsScreenTemplate::BuildCard(Transform& parent, int number) {
    char name[16];
    // Number 3 gives "Card_03". snprintf keeps the name within the buffer however large the number
    // is.
    std::snprintf(name, sizeof name, "Card_%02d", number);
    // Numbers start at 1, so card 1 sits at 0 and card 3 at -464. The screen moves the cards again
    // when it sorts claimed ones to the end.
    auto& card = UiKit::Box(parent, name, {0.f, -static_cast<float>(number - 1) * kCardSpacing}, kCardSize);
    DailyMissionsCardView::Parts parts;

    // A card has two full-size layers, this one for a running or finished mission and "Claimed"
    // for afterwards. Anything that must vanish on claiming belongs inside this one.
    auto& content = UiKit::Fill(card.GetTransform(), "Mission");
    UiKit::Card(content, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius * 0.7f)
        .SetRaycastTarget(false);
    auto& title = UiKit::Box(content.GetTransform(), "Title", {-130.f, 44.f}, {640.f, 80.f});
    parts.title = &UiKit::Label(title.GetTransform(), "Text", "Complete 3 levels", UiPalette::kBodySize,
                                UiPalette::kInk, true, TextAnchor::MiddleLeft);
    // Needed for colour tags such as those GetRarityText builds; otherwise they would show as
    // plain text.
    parts.title->SetRichText(true);
    parts.progressFill =
        &ScreenKit::Bar(content.GetTransform(), "Progress", {-230.f, -46.f}, {440.f, 54.f}, kTeal);
    auto& count = UiKit::Box(content.GetTransform(), "Count", {-230.f, -46.f}, {440.f, 54.f});
    parts.progressLabel = &UiKit::ShadowLabel(count.GetTransform(), "Text", "0/3", UiPalette::kCaptionSize);
    UiKit::CoinIcon(content.GetTransform(), "Coin", {40.f, -46.f}, 56.f);
    auto& reward = UiKit::Box(content.GetTransform(), "Reward", {120.f, -46.f}, {110.f, 56.f});
    parts.rewardLabel = &UiKit::Label(reward.GetTransform(), "Text", "75", UiPalette::kBodySize,
                                      UiPalette::kOrangeLip, true, TextAnchor::MiddleLeft);
    // The reroll and claim buttons share one place and size, because a card offers one or the
    // other.
    parts.rerollButton = &MissionButton(content.GetTransform(), "RerollButton", "REROLL", {345.f, 0.f},
                                        {230.f, 130.f}, UiPalette::kBlue, UiPalette::kBlueLip, 40.f);
    parts.claimButton = &MissionButton(content.GetTransform(), "ClaimButton", "CLAIM", {345.f, 0.f},
                                       {230.f, 130.f}, UiPalette::kGreen, UiPalette::kGreenLip, 44.f);
    // The layer's root is enough, since hiding it hides the children as well.
    parts.missionContent.push_back(&content.GetGameObject());

    // Claimed: the card greys with a check and the coins it paid.
    auto& claimed = UiKit::Fill(card.GetTransform(), "Claimed");
    UiKit::Card(claimed, UiPalette::kCardInset, UiPalette::kGrey, UiPalette::kCardRadius * 0.7f)
        .SetRaycastTarget(false);
    UiKit::Icon(claimed.GetTransform(), "Back", "Circle", {345.f, 0.f}, glm::vec2(110.f), UiPalette::kGreen)
        .SetRaycastTarget(false);
    UiKit::Icon(claimed.GetTransform(), "Check", "Check", {345.f, 0.f}, glm::vec2(72.f), UiPalette::kWhite)
        .SetRaycastTarget(false);
    auto& done = UiKit::Box(claimed.GetTransform(), "Text", {-130.f, 0.f}, {640.f, 80.f});
    UiKit::Label(done.GetTransform(), "Text", "COMPLETED", UiPalette::kBodySize, UiPalette::kInkSoft);
    // A new card starts unclaimed, in step with the view's own _isClaimed default.
    claimed.GetGameObject().SetActive(false);
    parts.claimedContent = &claimed.GetGameObject();
    return card.GetGameObject().AddComponent<DailyMissionsCardView>(parts);
}

void DailyMissionsScreenTemplate::Build(GameObject& root) {
    // Both icon sets are added before the first widget is built, because the builders below ask
    // for icons by name.
    ScreenIcons::EnsureAdded();
    UiIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, glm::vec4(0.06f, 0.10f, 0.30f, 0.55f));
    ScreenKit::Ribbon(t, "Title", "DAILY MISSIONS", {0.f, 680.f}, {860.f, 150.f}, kTeal, kTealLip);

    DailyMissionsScreen::Parts parts;
    parts.chapterView = &ChapterPanel(t);
    auto& refresh = UiKit::Box(t, "Refresh", {0.f, 255.f}, {960.f, 60.f});
    // The placeholder equals what CountdownText returns for 0 seconds.
    parts.refreshLabel = &UiKit::ShadowLabel(
        refresh.GetTransform(), "Text", "THE MISSIONS WILL REFRESH IN 00:00:00", UiPalette::kCaptionSize);
    // The root is one card high and the rest hang below it: the third card's centre lies at 100 -
    // 464 = -364 on the screen.
    auto& cards = UiKit::Box(t, "Cards", {0.f, 100.f}, {960.f, kCardSize.y});
    parts.cardsRoot = &cards.GetTransform();
    for (int i = 1; i <= kCards; ++i) {
        parts.cards.push_back(&BuildCard(cards.GetTransform(), i));
    }
    // Captures nothing, so the screen can keep it after Build returns. Extra cards get the same
    // layout as the first ones.
    parts.makeCard = [](Transform& parent, int number) -> DailyMissionsCardView& {
        return BuildCard(parent, number);
    };
    // Replaces the default of 230 in Parts, so RefreshView places cards exactly where BuildCard
    // put them.
    parts.cardSpacing = kCardSpacing;
    // This button and the next overlap at the same height. They do not compete, as one needs every
    // mission unclaimed and the other needs the set claimed.
    parts.claimAllButton = &MissionButton(t, "ClaimAllButton", "CLAIM ALL", {0.f, -520.f}, {620.f, 130.f},
                                          UiPalette::kGreen, UiPalette::kGreenLip, UiPalette::kButtonSize);
    parts.newMissionsButton =
        &MissionButton(t, "NewMissionsButton", "GET NEW MISSIONS", {0.f, -520.f}, {720.f, 130.f}, kPurple,
                       glm::vec4(0.40f, 0.18f, 0.70f, 1.f), UiPalette::kButtonSize);
    // Both stay off until RefreshView finds a state that calls for one of them.
    parts.claimAllButton->GetGameObject().SetActive(false);
    parts.newMissionsButton->GetGameObject().SetActive(false);
    // Added once parts is complete, because the screen's constructor takes its widgets and cards
    // from it and parts ends with this function.
    root.AddComponent<DailyMissionsScreen>(parts);
}

} // namespace stopgo::ui
