/*
 * Builds the object tree of the rate-us popup under a given root: shade, card, title, close
 * button, prompt, star row and submit button. A star holder gets an empty icon that stays on, a
 * filled icon that is switched on and off, and a RateUsStar that joins them. The parts are made
 * first because the popup component takes the stars and both buttons in its constructor. The root
 * ends inactive, so nothing shows until the popup is opened.
 */
#include "ui/popups/rateus/RateUsPopupTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popups/rateus/RateUsPopup.h"
#include "ui/popups/rateus/RateUsStar.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/widgets/UiIcons.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <string>
#include <vector>

namespace stopgo::ui {

using namespace platform;

namespace {
constexpr float kStarSize = 140.f;
// Distance between the centres of neighbouring stars, not the space between them: 150 less the 140
// of a star leaves 10.
constexpr float kStarGap = 150.f;
} // namespace

void RateUsPopupTemplate::Build(GameObject& root) {
    UiIcons::EnsureAdded();
    RectTransform::Of(root).Stretch();
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, UiPalette::kDim);

    auto& card = UiKit::Box(t, "Card", {0.f, 0.f}, {900.f, 820.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius);
    ScreenKit::Ribbon(card.GetTransform(), "Title", "ENJOYING STOPGO?", {0.f, 410.f}, {820.f, 160.f},
                      UiPalette::kBlue, UiPalette::kBlueLip);
    Button& close = ScreenKit::IconButton(card.GetTransform(), "CloseButton", "Icon/Close", {390.f, 330.f}, 110.f,
                                          UiPalette::kOrange, UiPalette::kOrangeLip);

    auto& line = UiKit::Box(card.GetTransform(), "Text", {0.f, 190.f}, {760.f, 120.f});
    UiKit::Label(line.GetTransform(), "Text", "Tap a star to rate the game", UiPalette::kBodySize,
                 UiPalette::kInkSoft);

    auto& row = UiKit::Box(card.GetTransform(), "Stars", {0.f, 20.f}, {kStarGap * kStars, kStarSize});
    std::vector<Ref<RateUsStar>> stars;
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on x = 0 for any kStars: with five stars, i = 0 gives (0 - 2) * 150 =
        // -300, i = 2 gives 0 and i = 4 gives 300.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarGap;
        auto& holder = UiKit::Box(row.GetTransform(), "Star" + std::to_string(i + 1), {x, 0.f}, glm::vec2(kStarSize));
        auto& empty = UiKit::Icon(holder.GetTransform(), "Empty", "Icon/Star", {0.f, 0.f}, glm::vec2(kStarSize),
                                  UiPalette::kCardShade);
        empty.SetRaycastTarget(true); // the star itself takes the tap
        auto& button = holder.GetGameObject().AddComponent<Button>();
        button.SetTargetGraphic(&empty);
        button.SetTransition(Selectable::Transition::Scale);
        auto& filled = UiKit::Icon(holder.GetTransform(), "Filled", "Icon/Star", {0.f, 0.f}, glm::vec2(kStarSize),
                                   UiPalette::kGold);
        // Lies over the empty icon, so it must let taps through to the graphic the button uses.
        filled.SetRaycastTarget(false);
        // Starts off, so IsEnabled reports false until the star is enabled.
        filled.GetGameObject().SetActive(false);
        // Added from left to right, so a star's place in the list matches its place in the row.
        stars.emplace_back(holder.GetGameObject().AddComponent<RateUsStar>(button, filled.GetGameObject()));
    }

    Button& submit = UiKit::PushButton(card.GetTransform(), "SubmitButton", "SUBMIT", {0.f, -220.f},
                                       {600.f, 170.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    ScreenKit::SetButtonLabelSize(submit, 72.f);

    auto& popup = root.AddComponent<RateUsPopup>(std::move(stars), submit, close, kPackageIdentifier);
    popup.SetCanvasGroup(group);
    popup.SetFadeDurations(kFadeSeconds, kFadeSeconds);
    root.SetActive(false);
}

} // namespace stopgo::ui
