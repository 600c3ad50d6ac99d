/*
 * Builds the loading overlay's object tree in code: canvas, touch-taking background, logo, then
 * the progress area. The bar, the marker and the marker's two end points are collected into Parts
 * for the LoadingOverlay component, which moves them from then on. The root is left inactive until
 * Show activates it.
 */
#include "ui/overlays/LoadingOverlayTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <array>
#include <string>

namespace stopgo::ui {

using namespace platform;

namespace {

// A word of the logo on a tilted, rounded sign.
void Sign(Transform& parent, const char* name, const char* word, glm::vec2 position, glm::vec2 size,
          glm::vec4 face, glm::vec4 lip, float tilt) {
    // Card and word both hang under this box, so the one rotation below tilts the whole sign.
    auto& sign = UiKit::Box(parent, name, position, size);
    UiKit::Card(sign, face, lip, 44.f).SetRaycastTarget(false);
    sign.GetTransform().SetLocalEulerAngles({0.f, 0.f, tilt});
    auto& face2 = UiKit::Fill(sign.GetTransform(), "Word", 10.f);
    // The text size follows the sign's height: a sign 230 high gets 230 * 0.62 = 142.6.
    UiKit::ShadowLabel(face2.GetTransform(), "Text", word, size.y * 0.62f);
}

} // namespace

void LoadingOverlayTemplate::Build(GameObject& root) {
    UiCanvas::Setup(root, kSortingOrder);
    Transform& t = root.GetTransform();

    auto& background = UiKit::Fill(t, "Background");
    UiKit::Panel(background, UiPalette::kSkyBottom); // takes every touch
    // A child of the background, with its raycasts off so that touches are left to the background
    // panel.
    auto& gradient = UiKit::Fill(background.GetTransform(), "Gradient");
    auto& gradientImage = UiKit::Panel(gradient, UiPalette::kSkyTop);
    gradientImage.SetSprite("Gradient");
    gradientImage.SetRaycastTarget(false);
    // Each entry is x, y and size, the size serving as both width and height: the first bubble is
    // 360 by 360 at (-380, 700).
    constexpr std::array<glm::vec3, 6> kBubbles{{{-380.f, 700.f, 360.f},
                                                 {420.f, 520.f, 240.f},
                                                 {-300.f, -420.f, 300.f},
                                                 {380.f, -700.f, 420.f},
                                                 {60.f, 880.f, 160.f},
                                                 {-460.f, 80.f, 140.f}}};
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        const auto& b = kBubbles[i];
        // The index keeps the object names distinct, Bubble0 to Bubble5. The white has an alpha of
        // 0.09, so the sky shows through.
        UiKit::Icon(background.GetTransform(), "Bubble" + std::to_string(i), "Circle", {b.x, b.y},
                    glm::vec2(b.z), glm::vec4(1.f, 1.f, 1.f, 0.09f));
    }

    auto& logo = UiKit::Box(t, "Logo", {0.f, 260.f}, {900.f, 700.f});
    // The two signs lean opposite ways, by 4 and -5 degrees.
    Sign(logo.GetTransform(), "Stop", "STOP", {-40.f, 140.f}, {620.f, 230.f}, UiPalette::kDown,
         glm::vec4(0.66f, 0.12f, 0.14f, 1.f), 4.f);
    Sign(logo.GetTransform(), "Go", "GO!", {120.f, -120.f}, {460.f, 230.f}, UiPalette::kGreen,
         UiPalette::kGreenLip, -5.f);
    UiKit::CoinIcon(logo.GetTransform(), "Coin", {-330.f, -150.f}, 170.f);
    UiKit::Icon(logo.GetTransform(), "Sparkle", "Star", {390.f, 250.f}, glm::vec2(90.f), UiPalette::kGold);
    auto& tagline = UiKit::Box(t, "Tagline", {0.f, -170.f}, {900.f, 80.f});
    UiKit::ShadowLabel(tagline.GetTransform(), "Text", "Hold to run, lift to stop!", UiPalette::kBodySize);

    // The bar sits low on the screen, kept clear of the bottom edge on any window.
    auto& barArea = UiKit::Rect(t, "Progress", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 360.f}, {820.f, 200.f});
    auto& track = UiKit::Box(barArea.GetTransform(), "Track", {0.f, 30.f}, {780.f, 64.f});
    UiKit::Panel(track, glm::vec4(0.08f, 0.06f, 0.30f, 0.45f), 32.f).SetRaycastTarget(false);
    auto& fillArea = UiKit::Fill(track.GetTransform(), "FillArea", 10.f);
    auto& bar = UiKit::Panel(fillArea, UiPalette::kGold);
    bar.SetRaycastTarget(false);
    // The filled type is what lets LoadingOverlay show progress by setting the fill amount alone,
    // without resizing the image. It starts at 0, in step with the marker at its start point.
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    bar.SetFillAmount(0.f);
    // The end points are plain boxes without an image; LoadingOverlay reads just their anchored
    // positions. They lie 760 apart, the track's 780 less 10 at either end, matching the 10 given
    // to FillArea, so the marker keeps to the edge of the fill. Change the track's width, that
    // margin and these positions together.
    auto& start = UiKit::Box(track.GetTransform(), "CubeStart", {-380.f, 0.f}, glm::vec2(10.f));
    auto& end = UiKit::Box(track.GetTransform(), "CubeEnd", {380.f, 0.f}, glm::vec2(10.f));
    // Shares its parent with both end points, which matters because LoadingOverlay copies anchored
    // positions between them without converting. It starts where a fill of 0 would put it.
    auto& cube = UiKit::Box(track.GetTransform(), "Cube", {-380.f, 0.f}, glm::vec2(84.f));
    UiKit::Card(cube, UiPalette::kWhite, UiPalette::kOrange, 22.f).SetRaycastTarget(false);
    UiKit::CoinIcon(cube.GetTransform(), "Coin", {0.f, 4.f}, 56.f);
    auto& caption = UiKit::Box(barArea.GetTransform(), "Caption", {0.f, -60.f}, {700.f, 60.f});
    UiKit::ShadowLabel(caption.GetTransform(), "Text", "Loading...", UiPalette::kCaptionSize);

    LoadingOverlay::Parts parts;
    parts.bar = &bar;
    parts.cube = &cube;
    parts.cubeStartPoint = &start;
    parts.cubeEndPoint = &end;
    // Added last, since the component's constructor takes pointers to the objects built above.
    root.AddComponent<LoadingOverlay>(parts);
    // Agrees with the component's initial hidden state.
    root.SetActive(false);
}

} // namespace stopgo::ui
