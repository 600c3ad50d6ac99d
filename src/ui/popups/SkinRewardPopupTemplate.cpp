/*
 * Builds the skin reward popup in code: a dimmed backdrop, a card with a ribbon, the stage for the
 * model and two buttons. The stage is a chain of nested boxes from CharacterPlace down to
 * CharacterModelRoot, and the popup component receives both ends of it, one to scale and one to
 * hang the model under. The component is added once those parts exist, then given the canvas group
 * and its fade times.
 */
#include "ui/popups/SkinRewardPopupTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModelSlot.h"
#include "ui/popups/SkinRewardPopup.h"
#include "ui/screens/common/ScreenIcons.h"
#include "ui/screens/common/ScreenKit.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

void SkinRewardPopupTemplate::Build(GameObject& root) {
    ScreenIcons::EnsureAdded();
    RectTransform::Of(root).Stretch();
    auto& group = root.AddComponent<CanvasGroup>();
    Transform& t = root.GetTransform();
    ScreenKit::Dim(t, UiPalette::kDim);

    auto& card = UiKit::Box(t, "Card", {0.f, 0.f}, {860.f, 1180.f});
    UiKit::Card(card, UiPalette::kCard, UiPalette::kCardShade, UiPalette::kCardRadius)
        .SetRaycastTarget(false);
    ScreenKit::Ribbon(card.GetTransform(), "Title", "NEW SKIN!", {0.f, 560.f}, {720.f, 170.f},
                      UiPalette::kOrange, UiPalette::kOrangeLip);

    // The glow, floor and model root all hang under this box, so the popup's opening scale makes
    // them grow together.
    auto& place = UiKit::Box(card.GetTransform(), "CharacterPlace", {0.f, 120.f}, {620.f, 640.f});
    UiKit::Icon(place.GetTransform(), "Glow", "Circle", {0.f, 0.f}, glm::vec2(560.f),
                glm::vec4(1.f, 0.88f, 0.45f, 0.55f))
        .SetRaycastTarget(false);
    // A soft floor the model stands on.
    UiKit::Panel(UiKit::Box(place.GetTransform(), "Floor", {0.f, -250.f}, {360.f, 70.f}),
                 UiPalette::kCardShade, 35.f)
        .SetRaycastTarget(false);
    auto& stage = UiKit::Box(place.GetTransform(), "Stage", {0.f, 0.f}, {620.f, 640.f});
    stage.GetGameObject().AddComponent<UiModelSlot>();
    // At the same height as the floor panel, -250, so a model with its origin at its feet stands
    // on it. This box and the model root have no size and serve only as points.
    auto& feet = UiKit::Box(stage.GetTransform(), "Feet", {0.f, -250.f}, glm::vec2(0.f));
    auto& modelRoot = UiKit::Box(feet.GetTransform(), "CharacterModelRoot", {0.f, 0.f}, glm::vec2(0.f));
    // Brings the model from scene units to canvas units: one unit of the model becomes 250 on the
    // canvas.
    modelRoot.GetTransform().SetLocalScale(glm::vec3(kModelScale));
    // Tilts the model by 8 degrees and turns it by 200, set here once so that each skin hung below
    // gets the same pose.
    modelRoot.GetTransform().SetLocalEulerAngles({8.f, 200.f, 0.f});

    SkinRewardPopup::Parts parts;
    parts.characterPlace = &place;
    parts.characterModelRoot = &modelRoot.GetTransform();
    parts.equipButton = &UiKit::PushButton(card.GetTransform(), "EquipButton", "EQUIP", {0.f, -320.f},
                                           {640.f, 180.f}, UiPalette::kGreen, UiPalette::kGreenLip);
    parts.continueButton =
        &UiKit::PushButton(card.GetTransform(), "ContinueButton", "CONTINUE", {0.f, -500.f}, {520.f, 130.f},
                           UiPalette::kBlue, UiPalette::kBlueLip);
    auto& popup = root.AddComponent<SkinRewardPopup>(parts);
    // The fades work through this group, which sits on the root and so covers the backdrop and
    // card together.
    popup.SetCanvasGroup(group);
    // Opening and closing both take 0.3 seconds, so the model's 0.5 second scale-in is still
    // running when the popup has faded in.
    popup.SetFadeDurations(kFadeSeconds, kFadeSeconds);
    root.SetActive(false);
}

} // namespace stopgo::ui
