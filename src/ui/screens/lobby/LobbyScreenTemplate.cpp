/*
 * Builds the lobby's object tree in code and ends by adding the LobbyScreen that drives it. A
 * table describes the look of each difficulty, and one play button is made from each entry,
 * stacked in the same place and hidden. The resulting rows are handed to LobbyScreen, which shows
 * the fitting one. The hint and the play area hang from a common bottom anchor, so they shift
 * together when that anchor is adjusted.
 */
#include "ui/screens/lobby/LobbyScreenTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ads/BannerTransform.h"
#include "ui/ads/BottomInsetLayoutAdjuster.h"
#include "ui/screens/common/PulseOnEnable.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/screens/lobby/LobbyScreen.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <array>
#include <vector>

namespace stopgo::ui {

using namespace platform;
using types::Difficulty;

namespace {

constexpr glm::vec4 kRed{0.94f, 0.28f, 0.26f, 1.f};
constexpr glm::vec4 kRedLip{0.66f, 0.12f, 0.14f, 1.f};
// Shared by the buttons, the box that holds them and the banner's placement, so a change here
// moves them together.
constexpr glm::vec2 kPlaySize{720.f, 236.f};

// The look of one difficulty's button. When tag is null no banner is built, and the two tag
// colours go unread.
struct RowLook {
    Difficulty difficulty;
    const char* name;
    glm::vec4 face;
    glm::vec4 lip;
    const char* tag; // banner over the button, or null
    glm::vec4 tagFace;
    glm::vec4 tagLip;
};

// LobbyScreen searches the rows in this order and falls back on the first usable one, so the
// normal row stays at the front.
constexpr std::array<RowLook, 3> kRows{{
    {Difficulty::normal, "NormalRow", UiPalette::kGreen, UiPalette::kGreenLip, nullptr, {}, {}},
    {Difficulty::hard, "HardRow", UiPalette::kOrange, UiPalette::kOrangeLip, "HARD", kRed, kRedLip},
    {Difficulty::veryHard, "VeryHardRow", kRed, kRedLip, "VERY HARD", UiPalette::kBar, UiPalette::kBarShade},
}};

// A banner riding the top edge of a hard level's button, with a flame on each side.
void Tag(Transform& button, const RowLook& look) {
    // "VERY HARD" needs the wider plate.
    const float width = look.difficulty == Difficulty::veryHard ? 440.f : 320.f;
    // The centre lies at 236 / 2 + 18 = 136 above the button's centre. The 88-high plate thus
    // spans 92 to 180 and overlaps the button's top edge, at 118, by 26 units.
    auto& holder = UiKit::Box(button, "Tag", {0.f, kPlaySize.y * 0.5f + 18.f}, {width, 88.f});
    ScreenKit::Ribbon(holder.GetTransform(), "Plate", look.tag, {0.f, 0.f}, {width, 88.f}, look.tagFace,
                      look.tagLip);
    // The flames sit 16 units beyond the plate's ends: at -176 and 176 for the 320-wide plate, at
    // -236 and 236 for the 440-wide one.
    for (const float side : {-1.f, 1.f}) {
        UiKit::Icon(holder.GetTransform(), side < 0.f ? "FlameLeft" : "FlameRight", "Icon/Flame",
                    {side * (width * 0.5f + 16.f), 6.f}, glm::vec2(76.f), UiPalette::kGold);
    }
}

HardButtons Row(Transform& parent, const RowLook& look) {
    auto& row = UiKit::Fill(parent, look.name);
    // "LEVEL 1" is a placeholder; LobbyScreen writes the real number on each Show.
    Button& button = ScreenKit::LabelledIconButton(row.GetTransform(), "PlayButton", "LEVEL 1", "Icon/Play",
                                                   {0.f, 0.f}, kPlaySize, look.face, look.lip);
    // The pulse owns the button's scale, so the press shows as a tint.
    button.SetTransition(Selectable::Transition::ColorTint);
    button.GetGameObject().AddComponent<PulseOnEnable>(1.045f, 0.75f);
    ScreenKit::SetButtonLabelSize(button, 96.f);
    if (look.tag) {
        // A child of the button, so the banner pulses and hides along with it.
        Tag(button.GetTransform(), look);
    }
    button.GetGameObject().SetActive(false);
    // The label is dereferenced unchecked, so the button has to be one that was built with a
    // label.
    return HardButtons(button, look.difficulty, *UiKit::ButtonLabel(button));
}

} // namespace

void LobbyScreenTemplate::Build(GameObject& root) {
    // Comes before the code below that asks for icons by name.
    ScreenIcons::EnsureAdded();
    ScreenKit::SetUpRoot(root);
    Transform& t = root.GetTransform();

    // Level with the coin counter of the currency panel, which sits in the opposite corner.
    auto& corner = UiKit::Rect(t, "TopLeft", {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Measured from the screen's top-left corner: 112 to the right and 95 down.
    Button& settings = ScreenKit::IconButton(corner.GetTransform(), "SettingsButton", "Icon/Gear",
                                             {112.f, -95.f}, 128.f, UiPalette::kBlue, UiPalette::kBlueLip);

    // A backdrop for the banner along the bottom edge; the lobby's controls stay above the banner.
    auto& bannerBack =
        UiKit::Rect(t, "BannerBack", {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.f});
    // The backdrop is just for show and lets touches through.
    UiKit::Panel(bannerBack, UiPalette::kBarShade).SetRaycastTarget(false);
    bannerBack.GetGameObject().AddComponent<BannerTransform>(bannerBack);
    // A rect without height at the bottom centre: its children's y values count up from this line.
    auto& bottom = UiKit::Rect(t, "Bottom", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {1080.f, 0.f});
    bottom.GetGameObject().AddComponent<BottomInsetLayoutAdjuster>(
        BottomInsetLayoutAdjuster::Settings{&bottom, false, 0.f, true, 0.f});
    // The play button's top is at 470 + 118 = 588 and its banner reaches 650. The hint starts at
    // 760 - 50 = 710, which leaves 60 units between them.
    auto& hint = UiKit::Box(bottom.GetTransform(), "Hint", {0.f, 760.f}, {780.f, 100.f});
    UiKit::Panel(hint, UiPalette::kPill, 50.f).SetRaycastTarget(false);
    UiKit::Label(hint.GetTransform(), "Text", "Hold to run, lift to stop!", UiPalette::kBodySize,
                 UiPalette::kWhite);

    auto& play = UiKit::Box(bottom.GetTransform(), "Play", {0.f, 470.f}, kPlaySize);
    std::vector<HardButtons> rows;
    // Each row fills the same box, so the buttons lie on top of each other and at most one may be
    // active.
    for (const RowLook& look : kRows) {
        rows.push_back(Row(play.GetTransform(), look));
    }
    // Added last, because its constructor takes the finished buttons.
    root.AddComponent<LobbyScreen>(settings, std::move(rows));
}

} // namespace stopgo::ui
