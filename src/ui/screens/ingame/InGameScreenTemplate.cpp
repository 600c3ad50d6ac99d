/*
 * Builds the in-game display and passes its parts to InGameScreen. Build lays down a full-size
 * layer for the coin texts, then a "Top" rect holding the progress bars, the countdown, the coin
 * pill and two fanfares, with one helper for each kind of piece. The challenge bar, both pills and
 * both fanfares are built switched off; InGameScreen::Show turns on what the level needs, and the
 * fanfares follow after its delay. Touches pass through the whole tree.
 */
#include "ui/screens/ingame/InGameScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleBurst.h"
#include "ui/screens/ScreenTemplates.h"
#include "ui/screens/common/BurstOnEnable.h"
#include "ui/screens/common/PopInOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/ingame/CoinPickUpUI.h"
#include "ui/screens/ingame/InGameScreen.h"
#include "ui/screens/ingame/LevelCoinsCounter.h"
#include "ui/screens/ingame/LevelCountdownTimerView.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

namespace {

constexpr float kBarY = -170.f;  // the progress row, from the top edge
constexpr float kInfoY = -310.f; // the countdown and coin pills
constexpr float kBadge = 132.f;  // level badge diameter
constexpr float kTrackWidth = 560.f;

// A round level badge with a number on a dark face, so any skin's colour reads on it.
Text& LevelBadge(Transform& parent, const char* name, float x, glm::vec4 face, glm::vec4 ink) {
    // A corner radius of half the diameter, 66 of 132, makes the square box a circle.
    auto& badge = UiKit::Box(parent, name, {x, 0.f}, glm::vec2(kBadge));
    UiKit::Card(badge, face, UiPalette::kBarShade, kBadge * 0.5f).SetRaycastTarget(false);
    auto& rim = UiKit::Fill(badge.GetTransform(), "Rim");
    // The panel itself is fully transparent, so only its six-unit outline is seen, as a rim over
    // the face.
    auto& rimImage = UiKit::Panel(rim, glm::vec4(0.f), kBadge * 0.5f);
    rimImage.SetOutlineWidth(6.f);
    rimImage.SetOutlineColor(glm::vec4(1.f, 1.f, 1.f, 0.85f));
    rimImage.SetRaycastTarget(false);
    auto& area = UiKit::Fill(badge.GetTransform(), "Number", 12.f);
    return UiKit::Label(area.GetTransform(), "Text", "1", 64.f, ink);
}

InGameScreen::Parts ProgressBars(Transform& top) {
    InGameScreen::Parts parts;
    // The row is 560 + 2 x 132 = 824 wide: a badge, the track and a badge. The bar is 40 wider
    // than the track, so it reaches 300 from the centre while the badges' inner edges are at 346 -
    // 66 = 280; the overlap of 20 on either side hides the bar's ends. Change the widths together.
    auto& normal = UiKit::Box(top, "NormalProgressBar", {0.f, kBarY}, {kTrackWidth + 2.f * kBadge, kBadge});
    parts.progressBarImage = &ScreenKit::Bar(normal.GetTransform(), "Track", {0.f, 0.f},
                                             {kTrackWidth + 40.f, 60.f}, UiPalette::kGreen);
    parts.currentLevelText = &LevelBadge(normal.GetTransform(), "CurrentLevel",
                                         -(kTrackWidth + kBadge) * 0.5f, UiPalette::kBar, UiPalette::kGreen);
    parts.nextLevelText = &LevelBadge(normal.GetTransform(), "NextLevel", (kTrackWidth + kBadge) * 0.5f,
                                      UiPalette::kPill, UiPalette::kTabIdle);
    parts.normalProgressBar = &normal.GetGameObject();

    auto& challenge = UiKit::Box(top, "ChallengeProgressBar", {0.f, kBarY}, {760.f, 190.f});
    auto& title = UiKit::Box(challenge.GetTransform(), "Title", {0.f, 44.f}, {760.f, 96.f});
    parts.currentChallengeLevelNameText = &UiKit::ShadowLabel(title.GetTransform(), "Text", "CHALLENGE #1",
                                                              UiPalette::kHeadingSize, UiPalette::kGold);
    parts.challengeProgressBarImage =
        &ScreenKit::Bar(challenge.GetTransform(), "Track", {0.f, -44.f}, {700.f, 56.f}, UiPalette::kGold);
    parts.challengeProgressBar = &challenge.GetGameObject();
    // The normal bar is the one left on; SetupChallengeLevelNumbers and SetupNormalLevelNumbers
    // swap the two.
    challenge.GetGameObject().SetActive(false);
    return parts;
}

LevelCountdownTimerView& Countdown(Transform& top) {
    auto& pill = UiKit::Box(top, "LevelTimer", {0.f, kInfoY}, {300.f, 100.f});
    UiKit::Panel(pill, UiPalette::kPill, 50.f).SetRaycastTarget(false);
    Image& clock = UiKit::Icon(pill.GetTransform(), "Clock", "Icon/Clock", {-96.f, 2.f}, glm::vec2(70.f));
    // The anchors stretch over the pill, so the negative size is an inset: 300 - 100 = 200 wide,
    // moved 40 to the right, from -60 to 140. The clock ends at -96 + 35 = -61, just left of the
    // digits.
    auto& area =
        UiKit::Rect(pill.GetTransform(), "Time", {0.f, 0.f}, {1.f, 1.f}, {40.f, 0.f}, {-100.f, -12.f});
    Text& time = UiKit::Label(area.GetTransform(), "Text", "00:00", 60.f, UiPalette::kWhite);
    LevelCountdownTimerView::Parts parts;
    parts.timeText = &time;
    parts.clockImage = &clock;
    parts.normalColor = UiPalette::kWhite;
    parts.warningColor = glm::vec4(1.f, 0.32f, 0.30f, 1.f);
    auto& view = pill.GetGameObject().AddComponent<LevelCountdownTimerView>(parts);
    // Stays off unless Show finds that the level has a countdown.
    pill.GetGameObject().SetActive(false);
    return view;
}

GameObject& Coins(Transform& top) {
    // Anchored and pivoted at the right edge, 40 units in. In the 1080-wide Top the pill runs from
    // 220 to 500 right of the centre, clear of the countdown, which ends at 150 in the same row.
    auto& corner = UiKit::Rect(top, "LevelCoins", {1.f, 0.5f}, {1.f, 0.5f}, {-40.f, kInfoY}, {280.f, 100.f},
                               {1.f, 0.5f});
    UiKit::Panel(corner, UiPalette::kPill, 50.f).SetRaycastTarget(false);
    UiKit::CoinIcon(corner.GetTransform(), "Coin", {-86.f, 0.f}, 78.f);
    // The same inset as in the countdown: 280 - 110 = 170 wide, moved right by 44, which leaves
    // the left part of the pill to the coin.
    auto& area =
        UiKit::Rect(corner.GetTransform(), "Count", {0.f, 0.f}, {1.f, 1.f}, {44.f, 0.f}, {-110.f, -12.f});
    Text& count = UiKit::Label(area.GetTransform(), "Text", "0", 60.f, UiPalette::kWhite);
    corner.GetGameObject().AddComponent<LevelCoinsCounter>(count);
    corner.GetGameObject().SetActive(false);
    return corner.GetGameObject();
}

// A fanfare: a burst of sparks and a banner that pops in and fades away, each time it is shown.
GameObject& Fanfare(Transform& parent, const char* name, const char* text, glm::vec4 face, glm::vec4 lip,
                    glm::vec4 spark) {
    auto& fx = UiKit::Box(parent, name, {0.f, -560.f}, glm::vec2(20.f));
    UiParticleSettings settings;
    // The cap stays above the 80 sparks handed to BurstOnEnable below; raise both together.
    settings.maxParticles = 90;
    settings.speed = {700.f, 1300.f};
    settings.direction = 90.f;
    settings.spread = 150.f;
    settings.lifetime = {0.7f, 1.3f};
    settings.startSize = {28.f, 52.f};
    settings.endSizeFactor = 0.3f;
    settings.startColor = spark;
    // Sparks end in the banner's colour with zero alpha, so they fade out instead of vanishing at
    // once.
    settings.endColor = glm::vec4(face.x, face.y, face.z, 0.f);
    // Gravity brings the sparks back down within their life: leaving out drag, one thrown straight
    // up at 700 turns after 700 / 1500, about 0.47 seconds, and one at 1300 after about 0.87.
    settings.gravity = {0.f, -1500.f};
    settings.drag = 0.6f;
    settings.spin = {-360.f, 360.f};
    settings.sprite = "Star";
    auto& burst = fx.GetGameObject().AddComponent<UiParticleBurst>();
    burst.SetSettings(settings);
    fx.GetGameObject().AddComponent<BurstOnEnable>(80);

    auto& banner = UiKit::Box(fx.GetTransform(), "Banner", {0.f, 0.f}, {640.f, 130.f});
    // One group over the plate and the flames lets the banner fade as a whole.
    banner.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    ScreenKit::Ribbon(banner.GetTransform(), "Plate", text, {0.f, 0.f}, {560.f, 120.f}, face, lip);
    // The flames are centred at -300 and 300, just beyond the ends of the 560-wide plate at -280
    // and 280.
    for (const float side : {-1.f, 1.f}) {
        UiKit::Icon(banner.GetTransform(), side < 0.f ? "FlameLeft" : "FlameRight", "Icon/Flame",
                    {side * 300.f, 8.f}, glm::vec2(100.f), UiPalette::kGold);
    }
    banner.GetGameObject().AddComponent<PopInOnEnable>(1.1f);
    // Must end up inactive: InGameScreen starts the fanfare by enabling this object, which sets
    // off the burst and the banner's pop-in together.
    fx.GetGameObject().SetActive(false);
    return fx.GetGameObject();
}

} // namespace

void InGameScreenTemplate::Build(GameObject& root) {
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    // The display has no buttons, and its full-size layers would otherwise take touches meant for
    // the game.
    root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Transform& t = root.GetTransform();

    auto& popups = UiKit::Fill(t, "PopupTexts");
    // The layer is both the component's owner and the rect its texts are placed in. The texts
    // start 170 units above the projected point of the character.
    popups.GetGameObject().AddComponent<CoinPickUpUI>(ScreenTemplates::kPopupText, popups,
                                                      glm::vec2(0.f, 170.f));

    // Anchored to the middle of the top edge with no height, so a child's y is its distance from
    // that edge: kBarY puts the progress row's centre 170 units below it.
    auto& top = UiKit::Rect(t, "Top", {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {1080.f, 0.f});
    // ProgressBars starts the struct with the two bars and their texts; the lines below fill in
    // the other four parts.
    InGameScreen::Parts parts = ProgressBars(top.GetTransform());
    parts.levelTimerView = &Countdown(top.GetTransform());
    parts.levelCoinsCounter = &Coins(top.GetTransform());
    parts.hardLevelPs = &Fanfare(top.GetTransform(), "HardLevelFx", "HARD LEVEL!", UiPalette::kOrange,
                                 UiPalette::kOrangeLip, UiPalette::kGold);
    parts.veryHardLevelPs =
        &Fanfare(top.GetTransform(), "VeryHardLevelFx", "VERY HARD!", glm::vec4(0.94f, 0.28f, 0.26f, 1.f),
                 glm::vec4(0.66f, 0.12f, 0.14f, 1.f), glm::vec4(1.f, 0.55f, 0.2f, 1.f));
    // Added once parts is complete, because the constructor copies the pointers into its own
    // references and does not look at the struct again.
    root.AddComponent<InGameScreen>(parts);
}

} // namespace stopgo::ui
