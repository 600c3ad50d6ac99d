/*
 * Builds the object tree of the level failed screen and hands the finished pieces to the
 * LevelFailedScreen component. Build works down the screen: shade and banner, the percentage card,
 * then two alternative blocks, the revive offer and the restart button. Along the way it collects
 * pointers to what the screen drives in a Parts struct, and it adds the component at the very end.
 * Both blocks are left active here; choosing between them is the screen's job.
 */
#include "ui/screens/failed/LevelFailedScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FillOrigin.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ads/AdsGraphicsTester.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/failed/LevelFailedScreen.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

// Greys an ad button's face while no rewarded ad is loaded; the screen itself decides when the
// button takes touches.
void AddAdsTester(Button& button) {
    // The grey-out covers the image on the button's "Face" child. When that child or its image is
    // not found, the tester is still added, but with an empty list.
    std::vector<ChangableGraphic> graphics;
    if (Transform* face = button.GetTransform().Find("Face")) {
        if (auto* image = face->GetGameObject().GetComponent<Image>()) {
            // The face's present colour is stored next to the grey, so the button must have its
            // final colours before this runs; a later recolouring would not reach the stored
            // value.
            graphics.push_back({image, image->Color(), UiPalette::kGrey});
        }
    }
    button.GetGameObject().AddComponent<AdsGraphicsTester>(std::move(graphics));
}

// The in-game screen's "VERY HARD!" banner repeats these two colours as literals, so a change here
// has to be made there as well to keep them alike.
constexpr glm::vec4 kRed{0.94f, 0.28f, 0.26f, 1.f};
constexpr glm::vec4 kRedLip{0.66f, 0.12f, 0.14f, 1.f};
constexpr float kRing = 300.f;

// Returns the label of the big number, which the screen rewrites through SetProgress; "0%" only
// fills the place until then.
Text& ProgressCard(Transform& parent) {
    auto& card = UiKit::Box(parent, "Progress", {0.f, 250.f}, {780.f, 330.f});
    UiKit::Card(card, UiPalette::kBar, UiPalette::kBarShade, UiPalette::kCardRadius).SetRaycastTarget(false);
    auto& caption = UiKit::Box(card.GetTransform(), "Caption", {0.f, 100.f}, {700.f, 80.f});
    UiKit::Label(caption.GetTransform(), "Text", "YOU REACHED", UiPalette::kBodySize, UiPalette::kTabIdle);
    auto& value = UiKit::Box(card.GetTransform(), "Percentage", {0.f, -40.f}, {700.f, 190.f});
    return UiKit::ShadowLabel(value.GetTransform(), "Text", "0%", 170.f, UiPalette::kWhite);
}

// A ring that empties as its fill amount drops from 1 to 0. It fills counter-clockwise from the
// top, so the gap opens clockwise from twelve o'clock: at 0.75 the top right quarter is gone.
Image& RadialRing(Transform& parent, const char* name, float diameter, glm::vec4 color) {
    auto& rect = UiKit::Box(parent, name, {0.f, 0.f}, glm::vec2(diameter));
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite("Ring");
    image.SetColor(color);
    image.SetRaycastTarget(false);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::RadialTop);
    image.SetFillClockwise(false);
    image.SetFillAmount(1.f);
    return image;
}

} // namespace

void LevelFailedScreenTemplate::Build(GameObject& root) {
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, glm::vec4(0.16f, 0.04f, 0.12f, 0.64f));
    ScreenKit::Ribbon(t, "Title", "LEVEL FAILED", {0.f, 560.f}, {860.f, 170.f}, kRed, kRedLip);

    LevelFailedScreen::Parts parts;
    parts.cg = &group;
    parts.percentageValueText = &ProgressCard(t);

    // The revive offer: a countdown ring around a play sign, continue, and a late "no, thanks".
    auto& offer = UiKit::Box(t, "HasAdsRoot", {0.f, -230.f}, {900.f, 760.f});
    auto& countdown = UiKit::Box(offer.GetTransform(), "Countdown", {0.f, 190.f}, glm::vec2(kRing));
    // This group covers the disc, both rings and the play sign. The continue and "no, thanks"
    // buttons are outside it, so fading the countdown leaves them alone.
    auto& countdownGroup = countdown.GetGameObject().AddComponent<CanvasGroup>();
    UiKit::Icon(countdown.GetTransform(), "Back", "Circle", {0.f, 0.f}, glm::vec2(kRing - 20.f),
                UiPalette::kPill);
    // The two rings share a centre and differ in diameter: 300 for the gold timerImage, 240 for
    // the green playerTimerImage, with a disc of 280 behind them.
    parts.timerImage = &RadialRing(countdown.GetTransform(), "Timer", kRing, UiPalette::kGold);
    parts.playerTimerImage =
        &RadialRing(countdown.GetTransform(), "PlayerTimer", kRing - 60.f, UiPalette::kGreen);
    UiKit::Icon(countdown.GetTransform(), "Play", "Icon/Play", {8.f, 0.f}, glm::vec2(120.f),
                UiPalette::kWhite);
    parts.continueGroup = &countdownGroup;

    auto& continueHolder = UiKit::Box(offer.GetTransform(), "Continue", {0.f, -100.f}, {760.f, 220.f});
    // The pulse sits on a holder around the button, not on the button's own object; the restart
    // button below is built the same way.
    continueHolder.GetGameObject().AddComponent<PulseOnEnable>(1.035f, 0.7f);
    Button& continueButton = ScreenKit::LabelledIconButton(
        continueHolder.GetTransform(), "ContinueButton", "CONTINUE", "Icon/Play", {0.f, 0.f}, {720.f, 210.f},
        UiPalette::kGreen, UiPalette::kGreenLip);
    ScreenKit::SetButtonLabelSize(continueButton, 80.f);
    AddAdsTester(continueButton);
    parts.continueButton = &continueButton;

    auto& noThanks = UiKit::Box(offer.GetTransform(), "NoThanksButton", {0.f, -300.f}, {520.f, 110.f});
    UiKit::Panel(noThanks, glm::vec4(0.f)); // the whole line takes the touch
    auto& noThanksButton = noThanks.GetGameObject().AddComponent<Button>();
    noThanksButton.SetTransition(Selectable::Transition::Scale);
    // The label is a child object of its own, so the screen can show or hide the words through
    // noThanksTextObject without switching off the button's object.
    auto& noThanksText = UiKit::Fill(noThanks.GetTransform(), "NoThanksText");
    UiKit::ShadowLabel(noThanksText.GetTransform(), "Text", "No, thanks", UiPalette::kBodySize + 4.f,
                       UiPalette::kTabIdle);
    parts.noThanksButton = &noThanksButton;
    parts.noThanksTextObject = &noThanksText.GetGameObject();
    parts.hasAdsRoot = &offer.GetGameObject();

    // Below the medium rectangle, which may show in the middle of the screen once the offer is over.
    auto& noOffer = UiKit::Box(t, "NoAdsAvailableRoot", {0.f, -420.f}, {760.f, 240.f});
    noOffer.GetGameObject().AddComponent<PulseOnEnable>(1.035f, 0.7f);
    Button& restart =
        ScreenKit::LabelledIconButton(noOffer.GetTransform(), "RestartButton", "RESTART", "Icon/Restart",
                                      {0.f, 0.f}, {720.f, 210.f}, UiPalette::kOrange, UiPalette::kOrangeLip);
    ScreenKit::SetButtonLabelSize(restart, 80.f);
    parts.restartButton = &restart;
    parts.noAdsAvailableRoot = &noOffer.GetGameObject();

    // These replace the two-second defaults of Parts. playerTimerOffset is not set here and keeps
    // its default of 0.02.
    parts.fadeInDuration = kFadeInSeconds;
    parts.fadeOutDuration = kFadeOutSeconds;
    // Added last because the constructor takes its references from parts, a local of this
    // function; a pointer filled in afterwards would not reach the screen.
    root.AddComponent<LevelFailedScreen>(parts);
}

} // namespace stopgo::ui
