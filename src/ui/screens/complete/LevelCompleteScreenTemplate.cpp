/*
 * Builds the object tree of the win screen under the given root and hands the pieces the screen
 * controls to LevelCompleteScreen. Helpers make the stars and the reward card; Build adds the
 * banner, the offer and the plain collect itself. References are gathered in Parts along the way,
 * and the screen component is added last because its constructor copies them. Texts such as "+0"
 * and "x3" are placeholders that each Show replaces.
 */
#include "ui/screens/complete/LevelCompleteScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ads/AdsGraphicsTester.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/complete/LevelCompleteScreen.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"
#include "ui/widgets/VisualEffectUI.h"

#include <array>

namespace stopgo::ui {

using namespace platform;

namespace {

// Greys an ad button's face while no rewarded ad is loaded; the screen itself decides when the
// button takes touches.
void AddAdsTester(Button& button) {
    // The face's current colour is recorded as its normal one, so this has to run after the button
    // has been coloured. Without a "Face" child that has an Image, the tester is added with an
    // empty list.
    std::vector<ChangableGraphic> graphics;
    if (Transform* face = button.GetTransform().Find("Face")) {
        if (auto* image = face->GetGameObject().GetComponent<Image>()) {
            graphics.push_back({image, image->Color(), UiPalette::kGrey});
        }
    }
    button.GetGameObject().AddComponent<AdsGraphicsTester>(std::move(graphics));
}

void Stars(Transform& parent) {
    auto& stars = UiKit::Box(parent, "Stars", {0.f, 720.f}, {700.f, 220.f});
    // Each entry packs x, y, size and tilt in degrees. The first star sits at (-230, -20), is 150
    // wide and is turned by 14; the middle one is larger, higher and upright.
    constexpr std::array<glm::vec4, 3> kStars{
        {{-230.f, -20.f, 150.f, 14.f}, {0.f, 20.f, 200.f, 0.f}, {230.f, -20.f, 150.f, -14.f}}};
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        const glm::vec4 s = kStars[i];
        // The shadow takes the star's size and tilt and sits 8 units lower, so the first one lands
        // at (-230, -28). It is created before its star.
        auto& shadow = UiKit::Icon(stars.GetTransform(), "StarShadow" + std::to_string(i), "Star",
                                   {s.x, s.y - 8.f}, glm::vec2(s.z), UiPalette::kShadow);
        auto& star = UiKit::Icon(stars.GetTransform(), "Star" + std::to_string(i), "Star", {s.x, s.y},
                                 glm::vec2(s.z), UiPalette::kGold);
        shadow.GetTransform().SetLocalEulerAngles({0.f, 0.f, s.w});
        star.GetTransform().SetLocalEulerAngles({0.f, 0.f, s.w});
    }
}

// Returns the amount's text, which Build passes on as coinsText so that the screen can rewrite it.
Text& RewardCard(Transform& parent) {
    auto& card = UiKit::Box(parent, "Reward", {0.f, 200.f}, {780.f, 400.f});
    UiKit::Card(card, UiPalette::kBar, UiPalette::kBarShade, UiPalette::kCardRadius).SetRaycastTarget(false);
    auto& caption = UiKit::Box(card.GetTransform(), "Caption", {0.f, 120.f}, {700.f, 80.f});
    UiKit::Label(caption.GetTransform(), "Text", "REWARD", UiPalette::kBodySize, UiPalette::kTabIdle);
    // The CoinsFx box below repeats this position, so moving the icon means moving both.
    UiKit::CoinIcon(card.GetTransform(), "Coin", {-230.f, -30.f}, 170.f);
    auto& amount = UiKit::Box(card.GetTransform(), "Coins", {70.f, -30.f}, {460.f, 170.f});
    Text& coins = UiKit::ShadowLabel(amount.GetTransform(), "Text", "+0", 140.f, UiPalette::kGold);

    // The multiplied reward's coins fly from the card's coin to the counter.
    auto& fxPos = UiKit::Box(card.GetTransform(), "CoinsFx", {-230.f, -30.f}, glm::vec2(20.f));
    UiParticleSettings unlock;
    unlock.maxParticles = 48;
    unlock.speed = {300.f, 700.f};
    unlock.spread = 360.f;
    unlock.lifetime = {0.5f, 0.9f};
    unlock.startSize = {24.f, 44.f};
    unlock.endSizeFactor = 0.2f;
    unlock.sprite = "Star";
    fxPos.GetGameObject().AddComponent<VisualEffectUI>(fxPos, unlock);
    return coins;
}

} // namespace

void LevelCompleteScreenTemplate::Build(GameObject& root) {
    // Done before any widget asks for an icon by name, such as "Icon/Play" below.
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    // Placed on the root so that one alpha value fades the whole screen; the screen also switches
    // touches through it.
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, glm::vec4(0.04f, 0.05f, 0.16f, 0.62f));

    Stars(t);
    ScreenKit::Ribbon(t, "Title", "LEVEL COMPLETE!", {0.f, 540.f}, {900.f, 170.f}, UiPalette::kGold,
                      UiPalette::kOrangeLip);
    LevelCompleteScreen::Parts parts;
    parts.cg = &group;
    parts.coinsText = &RewardCard(t);

    // The button sits in a wrapper that the screen switches on and off as a whole. The pulse is on
    // the wrapper too, so the badge inside the button moves with it.
    auto& offer = UiKit::Box(t, "CollectXButtonRoot", {0.f, -180.f}, {780.f, 240.f});
    offer.GetGameObject().AddComponent<PulseOnEnable>(1.035f, 0.7f);
    Button& collectX =
        ScreenKit::LabelledIconButton(offer.GetTransform(), "CollectXButton", "CLAIM", "Icon/Play",
                                      {0.f, 0.f}, {740.f, 220.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    ScreenKit::SetButtonLabelSize(collectX, 84.f);
    // Comes after the button is built, since the tester remembers the green face as the colour to
    // return to.
    AddAdsTester(collectX);
    auto& badge = UiKit::Box(collectX.GetTransform(), "Multiplier", {300.f, 70.f}, glm::vec2(150.f));
    // A radius of 75 is half the 150 side, which makes the badge a circle. It is no raycast
    // target, so it does not take touches meant for the button beneath.
    UiKit::Card(badge, UiPalette::kGold, UiPalette::kOrangeLip, 75.f).SetRaycastTarget(false);
    auto& badgeText = UiKit::Fill(badge.GetTransform(), "Value", 14.f);
    parts.coinMultiplierText = &UiKit::Label(badgeText.GetTransform(), "Text", "x3", 64.f, UiPalette::kInk);
    parts.collectXButtonRoot = &offer.GetGameObject();
    parts.collectXButton = &collectX;

    // The screen needs both objects: it hides the offer-delayed collect through this root and
    // blocks presses through the button itself.
    auto& plain = UiKit::Box(t, "CollectButtonRoot", {0.f, -450.f}, {560.f, 180.f});
    Button& collect = UiKit::PushButton(plain.GetTransform(), "CollectButton", "COLLECT", {0.f, 0.f},
                                        {520.f, 170.f}, UiPalette::kBlue, UiPalette::kBlueLip);
    ScreenKit::SetButtonLabelSize(collect, 68.f);
    parts.collectButton = &collect;
    parts.collectButtonRoot = &plain.GetGameObject();
    // These replace the 2 second defaults in Parts with much shorter fades.
    parts.fadeInDuration = kFadeInSeconds;
    parts.fadeOutDuration = kFadeOutSeconds;
    root.AddComponent<LevelCompleteScreen>(parts);
}

} // namespace stopgo::ui
