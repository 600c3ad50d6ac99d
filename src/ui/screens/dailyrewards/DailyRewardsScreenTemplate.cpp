/*
 * Builds the object tree of the daily-rewards screen in code: Build makes the backdrop, the title,
 * the grid of cards and the strip of buttons under it. Card assembles one day from the reward
 * helpers and groups what belongs to each state in DailyRewardItem::Parts. No state is chosen
 * here: every card gets the visuals of all its states, and the components receive them to work
 * with. Pointers are gathered in a Parts struct first, and the component that needs them is added
 * to its object last, when the struct is full.
 */
#include "ui/screens/dailyrewards/DailyRewardsScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/ads/BottomInsetLayoutAdjuster.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/dailyrewards/DailyChestTooltip.h"
#include "ui/screens/dailyrewards/DailyChestView.h"
#include "ui/screens/dailyrewards/DailyRewardCoinsView.h"
#include "ui/screens/dailyrewards/DailyRewardItem.h"
#include "ui/screens/dailyrewards/DailyRewardSkinView.h"
#include "ui/screens/dailyrewards/DailyRewardsScreen.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <string>

namespace stopgo::ui {

using namespace platform;

namespace {

// Three cards and the two 20-unit gaps between them give the width of the wide card: 3 x 300 + 2 x
// 20 = 940. Change one and the last row no longer lines up with the grid above it.
constexpr glm::vec2 kCard{300.f, 330.f};
constexpr glm::vec2 kWideCard{940.f, 300.f};
constexpr glm::vec4 kChestWood{0.66f, 0.38f, 0.18f, 1.f};
constexpr glm::vec4 kChestLid{0.80f, 0.48f, 0.22f, 1.f};
constexpr glm::vec4 kRays{1.f, 0.86f, 0.30f, 0.45f};
constexpr glm::vec4 kPurple{0.62f, 0.36f, 0.96f, 1.f};
constexpr glm::vec4 kPurpleLip{0.40f, 0.18f, 0.70f, 1.f};

// Two crossed stars behind a reward: its glow while the day can be taken.
GameObject& Rays(Transform& parent, float size) {
    // The second star is turned and a tenth smaller, so the two do not coincide. Neither takes
    // touches, since the glow reaches past the reward it belongs to. The holder is returned so
    // that a view can treat both stars as one object.
    auto& rays = UiKit::Box(parent, "Rays", {0.f, 0.f}, glm::vec2(size));
    auto& a = UiKit::Icon(rays.GetTransform(), "A", "Star", {0.f, 0.f}, glm::vec2(size), kRays);
    auto& b = UiKit::Icon(rays.GetTransform(), "B", "Star", {0.f, 0.f}, glm::vec2(size * 0.9f), kRays);
    a.SetRaycastTarget(false);
    b.SetRaycastTarget(false);
    b.GetTransform().SetLocalEulerAngles({0.f, 0.f, 36.f});
    return rays.GetGameObject();
}

DailyRewardCoinsView& CoinsPart(Transform& parent, glm::vec2 at, float iconSize) {
    auto& part = UiKit::Box(parent, "Coins", at, {iconSize * 2.2f, iconSize * 1.6f});
    GameObject& rays = Rays(part.GetTransform(), iconSize * 1.6f);
    UiKit::CoinIcon(part.GetTransform(), "Coin", {0.f, iconSize * 0.15f}, iconSize);
    auto& amount =
        UiKit::Box(part.GetTransform(), "Amount", {0.f, -iconSize * 0.62f}, {iconSize * 2.2f, 60.f});
    Text& text = UiKit::ShadowLabel(amount.GetTransform(), "Text", "0", 50.f, UiPalette::kGold);
    return part.GetGameObject().AddComponent<DailyRewardCoinsView>(text, rays);
}

// Same pattern as the coins part, but the tag's words are fixed, so the view is given the rays
// alone. With size 130 the part is 195 square and the tag's centre lies 80.6 below the middle.
DailyRewardSkinView& SkinPart(Transform& parent, glm::vec2 at, float size) {
    auto& part = UiKit::Box(parent, "Skin", at, glm::vec2(size * 1.5f));
    GameObject& rays = Rays(part.GetTransform(), size * 1.5f);
    UiKit::Icon(part.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(size), kPurple)
        .SetRaycastTarget(false);
    UiKit::Icon(part.GetTransform(), "Shirt", "Icon/Shirt", {0.f, 0.f}, glm::vec2(size * 0.7f),
                UiPalette::kWhite)
        .SetRaycastTarget(false);
    auto& tag = UiKit::Box(part.GetTransform(), "Tag", {0.f, -size * 0.62f}, {size * 1.4f, 50.f});
    UiKit::Label(tag.GetTransform(), "Text", "NEW SKIN", 38.f, kPurple);
    return part.GetGameObject().AddComponent<DailyRewardSkinView>(rays);
}

// The bubble stands clear above its chest: for a chest of 120 its centre is at 126 and its lower
// edge at 126 - 65 = 61, just over the chest's top at 60. The shirt and the coins have holders of
// their own, so the tooltip can handle each half separately. The holders meet at x = -15 without
// overlapping.
DailyChestTooltip& Tooltip(Transform& parent, float chestSize) {
    auto& tip = UiKit::Box(parent, "Tooltip", {0.f, chestSize * 1.05f}, {320.f, 130.f});
    UiKit::Card(tip, UiPalette::kCard, UiPalette::kCardShade, 30.f).SetRaycastTarget(false);
    auto& skin = UiKit::Box(tip.GetTransform(), "SkinPart", {-80.f, 0.f}, {130.f, 110.f});
    UiKit::Icon(skin.GetTransform(), "Shirt", "Icon/Shirt", {0.f, 0.f}, glm::vec2(80.f), kPurple);
    auto& coins = UiKit::Box(tip.GetTransform(), "CoinsPart", {70.f, 0.f}, {170.f, 110.f});
    UiKit::CoinIcon(coins.GetTransform(), "Coin", {-50.f, 0.f}, 60.f);
    auto& amount = UiKit::Box(coins.GetTransform(), "Amount", {35.f, 0.f}, {110.f, 60.f});
    Text& text = UiKit::Label(amount.GetTransform(), "Text", "0", 40.f, UiPalette::kInk);
    return tip.GetGameObject().AddComponent<DailyChestTooltip>(skin.GetGameObject(), coins.GetGameObject(),
                                                               text);
}

DailyChestView& ChestPart(Transform& parent, glm::vec2 at, float size) {
    auto& part = UiKit::Box(parent, "Chest", at, glm::vec2(size));
    GameObject& rays = Rays(part.GetTransform(), size * 1.5f);
    // The lid, the box, the band and the lock, as a chest reads from afar.
    auto& lid = UiKit::Box(part.GetTransform(), "Lid", {0.f, size * 0.18f}, {size * 0.9f, size * 0.34f});
    // The lid and the box overlap so that no gap shows. With size 150 the lid spans 1.5 to 52.5
    // and the box -54 to 12; the band, made after both, crosses the joint at -3 to 9. Keep these
    // ratios together when changing one.
    UiKit::Panel(lid, kChestLid, size * 0.12f);
    auto& box = UiKit::Box(part.GetTransform(), "Box", {0.f, -size * 0.14f}, {size * 0.9f, size * 0.44f});
    UiKit::Card(box, kChestWood, UiPalette::kOrangeLip, size * 0.06f);
    auto& band = UiKit::Box(part.GetTransform(), "Band", {0.f, size * 0.02f}, {size * 0.94f, size * 0.08f});
    // The band and the lock let touches through to the lid and the box, which keep taking them.
    UiKit::Panel(band, UiPalette::kGold, size * 0.03f).SetRaycastTarget(false);
    auto& lock = UiKit::Box(part.GetTransform(), "Lock", {0.f, -size * 0.02f}, glm::vec2(size * 0.2f));
    UiKit::Panel(lock, UiPalette::kGold, size * 0.05f).SetRaycastTarget(false);
    DailyChestTooltip& tooltip = Tooltip(part.GetTransform(), size);
    return part.GetGameObject().AddComponent<DailyChestView>(tooltip, rays);
}

// A holder as large as its parent for everything one state shows, so that a card's state needs a
// single object in its list.
GameObject& StateObject(Transform& parent, std::string name) {
    return UiKit::Fill(parent, std::move(name)).GetGameObject();
}

// One day. Every card has every reward part; the card shows those its day gives.
DailyRewardItem& Card(Transform& parent, int index, glm::vec2 at, glm::vec2 size) {
    // The layout is picked from the width alone: 940 is more than 300, so the last card is wide,
    // while an ordinary card is exactly 300 and is not.
    const bool wide = size.x > kCard.x;
    auto& card = UiKit::Box(parent, "Day" + std::to_string(index + 1), at, size);
    DailyRewardItem::Parts parts;

    // Available today: a gold rim around the card.
    GameObject& active = StateObject(card.GetTransform(), "Active");
    // The negative inset makes the rim 12 larger than the card on each side, 324 x 354 for an
    // ordinary card, which still fits the 20-unit gap to its neighbour. It is made before the
    // face, so the face covers its middle and only the border shows.
    auto& rim = UiKit::Fill(active.GetTransform(), "Rim", -12.f);
    UiKit::Panel(rim, UiPalette::kGold, UiPalette::kCardRadius * 0.6f).SetRaycastTarget(false);
    parts.activeElements.push_back(&active);

    // The card's rim and, a little higher, its white face, which greys once the day is claimed.
    UiKit::Panel(card, UiPalette::kCardShade, UiPalette::kCardRadius * 0.5f).SetRaycastTarget(false);
    // The face is 14 shorter than the card and raised by 7, so its top is flush with the card's
    // and a 14-unit lip of the shade shows at the bottom.
    auto& faceRect =
        UiKit::Rect(card.GetTransform(), "Face", glm::vec2(0.f), glm::vec2(1.f), {0.f, 7.f}, {0.f, -14.f});
    Image& face = UiKit::Panel(faceRect, UiPalette::kCard, UiPalette::kCardRadius * 0.5f);
    face.SetRaycastTarget(false);
    parts.claimedFadeElements.push_back(&face);

    auto& header =
        UiKit::Rect(card.GetTransform(), "Header", {0.f, 1.f}, {1.f, 1.f}, {0.f, -36.f}, {-24.f, 60.f});
    UiKit::Panel(header, UiPalette::kBar, 26.f).SetRaycastTarget(false);
    // Every card starts as "DAY 1", whatever its index; the Text is handed to the item through
    // parts.
    parts.dayText = &UiKit::Label(header.GetTransform(), "DayText", "DAY 1", 38.f, UiPalette::kWhite);

    // Rewards sit a little below the middle because the header takes the top of the card. The
    // claimed check uses the same height, so it lands on the reward.
    const float rewardY = -18.f;
    // The wide card has room for its rewards side by side: the coins' box ends at -88, the chest
    // takes -75 to 75 and the skin's box starts at 87.5.
    if (wide) {
        parts.coinsView = &CoinsPart(card.GetTransform(), {-220.f, rewardY}, 120.f);
        parts.skinView = &SkinPart(card.GetTransform(), {200.f, rewardY + 10.f}, 150.f);
        parts.chestView = &ChestPart(card.GetTransform(), {0.f, rewardY}, 150.f);
    } else {
        // Here coins and skin share one spot and the chest sits 70 higher, centred at 52. Its lid
        // then ends at 94, just under the header, whose lower edge is at 99.
        parts.coinsView = &CoinsPart(card.GetTransform(), {0.f, rewardY}, 110.f);
        parts.skinView = &SkinPart(card.GetTransform(), {0.f, rewardY}, 130.f);
        parts.chestView = &ChestPart(card.GetTransform(), {0.f, rewardY + 70.f}, 120.f);
    }

    // Locked: a small padlock in the corner.
    GameObject& locked = StateObject(card.GetTransform(), "Locked");
    // The bottom right corner: on a 300 x 330 card the centre is (108, -123), which leaves 10
    // units between the 64-unit badge and both edges.
    auto& lockHolder = UiKit::Box(locked.GetTransform(), "Lock",
                                  {size.x * 0.5f - 42.f, -size.y * 0.5f + 42.f}, glm::vec2(64.f));
    UiKit::Icon(lockHolder.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(64.f), UiPalette::kGrey);
    UiKit::Icon(lockHolder.GetTransform(), "Icon", "Icon/Lock", {0.f, 0.f}, glm::vec2(40.f),
                UiPalette::kWhite);
    parts.nonActiveElements.push_back(&locked);

    // The one-more day: a ribbon saying it can be taken now.
    GameObject& next = StateObject(card.GetTransform(), "Next");
    // The tag's centre is 8 above the card's lower edge and it is 64 high, so it hangs 24 below
    // the card.
    auto& nextTag =
        UiKit::Box(next.GetTransform(), "Tag", {0.f, -size.y * 0.5f + 8.f}, {wide ? 360.f : 250.f, 64.f});
    ScreenKit::Ribbon(nextTag.GetTransform(), "Plate", "+1 DAY", {0.f, 0.f}, {wide ? 360.f : 250.f, 64.f},
                      UiPalette::kGreen, UiPalette::kGreenLip);
    parts.nextElements.push_back(&next);

    // Claimed: a big check over the greyed card.
    GameObject& claimed = StateObject(card.GetTransform(), "Claimed");
    UiKit::Icon(claimed.GetTransform(), "Back", "Circle", {0.f, rewardY}, glm::vec2(130.f),
                UiPalette::kGreen);
    UiKit::Icon(claimed.GetTransform(), "Check", "Check", {0.f, rewardY}, glm::vec2(90.f), UiPalette::kWhite);
    parts.claimedElements.push_back(&claimed);

    return card.GetGameObject().AddComponent<DailyRewardItem>(parts);
}

// A button that costs an ad: the play icon beside the label marks it, and its label is smaller
// (56) than that of the plain claim (64).
Button& AdButton(Transform& parent, std::string name, std::string_view label, glm::vec2 at, glm::vec2 size,
                 glm::vec4 face, glm::vec4 lip) {
    Button& button =
        ScreenKit::LabelledIconButton(parent, std::move(name), label, "Icon/Play", at, size, face, lip);
    ScreenKit::SetButtonLabelSize(button, 56.f);
    return button;
}

} // namespace

void DailyRewardsScreenTemplate::Build(GameObject& root) {
    // Both icon sets come first, because the parts below ask for their icons by name.
    ScreenIcons::EnsureAdded();
    UiIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, glm::vec4(0.05f, 0.06f, 0.20f, 0.78f));
    ScreenKit::Ribbon(t, "Title", "DAILY REWARDS", {0.f, 700.f}, {880.f, 160.f}, UiPalette::kGold,
                      UiPalette::kOrangeLip);

    // The fade and scale durations are not set here, so the screen gets the defaults of 0.6 and
    // 0.3 seconds.
    DailyRewardsScreen::Parts parts;
    parts.canvasGroup = &group;
    auto& cards = UiKit::Box(t, "Cards", {0.f, 100.f}, {1000.f, 1100.f});
    for (int i = 0; i < kCards; ++i) {
        const bool last = i == kCards - 1;
        // Three columns 320 apart and rows 350 apart, both from whole-number arithmetic on i: card
        // 0 is at (-320, 330), card 5 at (320, -20). Card 6 would land at (-320, -370) by the same
        // rule, so the last card gets its own centred place.
        const glm::vec2 at = last ? glm::vec2(0.f, -380.f)
                                  : glm::vec2(static_cast<float>(i % 3 - 1) * 320.f,
                                              330.f - static_cast<float>(i / 3) * 350.f);
        parts.rewardItems.push_back(&Card(cards.GetTransform(), i, at, last ? kWideCard : kCard));
    }

    // Anchored to the bottom and kept clear of the banner, so "No, thanks" can always be reached.
    auto& buttons = UiKit::Rect(t, "Buttons", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {1000.f, 420.f},
                                {0.5f, 0.f});
    buttons.GetGameObject().AddComponent<BottomInsetLayoutAdjuster>(
        BottomInsetLayoutAdjuster::Settings{&buttons, false, 0.f, true, 0.f});
    // Children are placed from the middle of the 420-high strip, 210 above its lower edge: this
    // row's centre is thus 300 up and the "No, thanks" line's 100 up.
    parts.claimButton = &UiKit::PushButton(buttons.GetTransform(), "ClaimButton", "CLAIM", {-250.f, 90.f},
                                           {440.f, 170.f}, UiPalette::kBlue, UiPalette::kBlueLip);
    ScreenKit::SetButtonLabelSize(*parts.claimButton, 64.f);
    parts.claimDoubleButton = &AdButton(buttons.GetTransform(), "ClaimDoubleButton", "x2", {250.f, 90.f},
                                        {440.f, 170.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    // Shares its place with the x2 button, so the two must not be shown together. The label is
    // plain text and has to be kept equal to DailyRewardsScreen::kClaimBonusAmount.
    parts.claimBonusButton = &AdButton(buttons.GetTransform(), "ClaimBonusButton", "+300", {250.f, 90.f},
                                       {440.f, 170.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    // Lies across the claim row (x from -360 to 360), so it cannot be shown along with those
    // buttons. The pulse is on this holder and the button is its child, so the pulse does not work
    // on the button's own transform.
    auto& oneMore = UiKit::Box(buttons.GetTransform(), "OneMore", {0.f, 90.f}, {720.f, 180.f});
    oneMore.GetGameObject().AddComponent<PulseOnEnable>(1.035f, 0.7f);
    parts.claimOneMoreRewardButton =
        &AdButton(oneMore.GetTransform(), "ClaimOneMoreRewardButton", "ONE MORE DAY", {0.f, 0.f},
                  {720.f, 170.f}, kPurple, kPurpleLip);

    auto& noThanks = UiKit::Box(buttons.GetTransform(), "NoThanksButton", {0.f, -110.f}, {520.f, 110.f});
    UiKit::Panel(noThanks, glm::vec4(0.f)); // the whole line takes the touch
    auto& noThanksButton = noThanks.GetGameObject().AddComponent<Button>();
    // The press is shown by scale, which moves the text too; a tint on the fully clear panel would
    // not be seen.
    noThanksButton.SetTransition(Selectable::Transition::Scale);
    auto& noThanksText = UiKit::Fill(noThanks.GetTransform(), "Text");
    UiKit::ShadowLabel(noThanksText.GetTransform(), "Text", "No, thanks", UiPalette::kBodySize + 4.f,
                       UiPalette::kTabIdle);
    parts.noThanksButton = &noThanksButton;
    root.AddComponent<DailyRewardsScreen>(parts);
}

} // namespace stopgo::ui
