/*
 * Draws the local network's ads on a canvas of its own and sends touches back to the network. Sync
 * builds the object tree when its handles are empty, sets the canvas scaling, then reads the
 * current state from AdMediationSdk and writes it into active flags, texts, the progress bar and
 * sizes. The builders and the sync functions share one set of handles, so a build has to come
 * before anything that dereferences them. Button taps change nothing here: they call the network,
 * and the next Sync shows the result.
 */
#include "platform/sdk/ads/AdOverlayView.h"

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/text/TextAnchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace stopgo::platform {

namespace {

// Both the scaler's reference size and the aspect limit in Sync: 1920 / 1080 is about 1.78.
constexpr glm::vec2 kReference{1080.f, 1920.f};
// Used when the device reports no density; at 160 dpi one dp is one pixel.
constexpr float kDefaultDpi = 160.f;
constexpr glm::vec2 kMRecDp{300.f, 250.f};
constexpr glm::vec4 kGrey{0.62f, 0.63f, 0.66f, 1.f};
constexpr glm::vec4 kDarkGrey{0.36f, 0.37f, 0.40f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.20f, 1.f};
constexpr glm::vec4 kBadge{1.f, 0.80f, 0.16f, 1.f};
constexpr glm::vec4 kGreen{0.22f, 0.74f, 0.38f, 1.f};

// Handles to the parts that change after the build; the fixed decoration is not kept. Exists tests
// the main ones before Sync uses any.
struct Parts {
    Ref<GameObject> root;
    Ref<Canvas> canvas;
    Ref<GameObject> fullscreen;
    Ref<Text> title;
    Ref<Text> countdown;
    Ref<Text> hint;
    Ref<Image> progress;
    Ref<Text> closeLabel;
    Ref<GameObject> banner;
    Ref<RectTransform> bannerRect;
    Ref<GameObject> mrec;
    Ref<RectTransform> mrecRect;
};

Parts& P() {
    static Parts parts;
    return parts;
}

// The position is an offset from the anchors. With both anchors at one point, size is the real
// size; where they span the parent, size is added to that span, so zero means exactly as wide or
// high as the parent.
RectTransform& Rect(Transform& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    auto& rect = RectTransform::Of(GameObject::Create(std::move(name), &parent));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Fill(Transform& parent, std::string name) {
    return Rect(parent, std::move(name), glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f), glm::vec2(0.f));
}

// Raycast is off by default so that decoration does not take touches meant for the button it lies
// on.
Image& Panel(RectTransform& rect, glm::vec4 color, float radius = 0.f, bool raycast = false) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(raycast);
    return image;
}

// The text may shrink to fit its parent, down to half its size but not below 10: a label of 64
// ranges from 32 to 64. It fills the parent, so callers place it by placing a box around it.
Text& Label(Transform& parent, std::string name, std::string_view text, float size, glm::vec4 color,
            bool bold = true) {
    auto& rect = Fill(parent, std::move(name));
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetBestFit(true, std::max(10.f, size * 0.5f), size);
    label.SetRaycastTarget(false);
    return label;
}

// Backdrop first, then the card and its contents, then the close button. The view must already
// exist, since it holds the two click subscriptions.
void BuildFullscreen(Transform& root, AdOverlayView& view) {
    Parts& p = P();
    auto& full = Fill(root, "Fullscreen");
    p.fullscreen = &full.GetGameObject();
    // The backdrop takes every touch: nothing under a full-screen ad is reachable.
    Panel(full, glm::vec4(0.05f, 0.05f, 0.08f, 0.94f), 0.f, true);

    auto& card =
        Rect(full.GetTransform(), "Card", glm::vec2(0.5f), glm::vec2(0.5f), {0.f, 40.f}, {900.f, 1180.f});
    Panel(card, kWhite, 56.f, true);
    // A tap on the ad itself is a click on the ad.
    view.Keep(card.GetGameObject().AddComponent<Button>().OnClick().Add([] { AdMediationSdk::PressAd(); }));

    // Anchored to the card's top edge, so offsets go down as negatives: the badge covers 75 to 225
    // below the edge and the title 275 to 385.
    auto& badge = Rect(card.GetTransform(), "Badge", {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -150.f}, {260.f, 150.f});
    Panel(badge, kBadge, 30.f);
    Label(badge.GetTransform(), "Text", "AD", 96.f, kInk);

    auto& title = Rect(card.GetTransform(), "Title", {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -330.f}, {800.f, 110.f});
    p.title = &Label(title.GetTransform(), "Text", "Advertisement", 64.f, kInk);

    auto& art =
        Rect(card.GetTransform(), "Art", glm::vec2(0.5f), glm::vec2(0.5f), {0.f, -20.f}, {760.f, 380.f});
    Panel(art, kGrey, 36.f);
    Label(art.GetTransform(), "Text", "Your ad here", 58.f, kWhite);

    // From here the offsets count up from the card's bottom edge: countdown 230 to 350, hint 150
    // to 230, bar 87 to 113. The art ends at 380, which leaves 30 units above the countdown.
    auto& count =
        Rect(card.GetTransform(), "Countdown", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 290.f}, {700.f, 120.f});
    p.countdown = &Label(count.GetTransform(), "Text", "5", 88.f, kInk);
    auto& hint = Rect(card.GetTransform(), "Hint", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 190.f}, {800.f, 80.f});
    p.hint = &Label(hint.GetTransform(), "Text", "", 44.f, kDarkGrey, false);

    auto& bar = Rect(card.GetTransform(), "Progress", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 100.f}, {760.f, 26.f});
    Panel(bar, glm::vec4(0.88f, 0.89f, 0.92f, 1.f), 13.f);
    auto& fill = Fill(bar.GetTransform(), "Fill");
    auto& fillImage = Panel(fill, kGreen, 13.f);
    // A filled image shows a part of itself, so progress is one fill amount and the rect keeps its
    // size.
    fillImage.SetType(ImageType::Filled);
    fillImage.SetFillMethod(FillMethod::Horizontal);
    p.progress = &fillImage;

    // A child of the backdrop, not of the card, so closing is not also a tap on the ad. The radius
    // of 75 is half the side, which makes it round.
    auto& close =
        Rect(full.GetTransform(), "CloseButton", {1.f, 1.f}, {1.f, 1.f}, {-110.f, -130.f}, {150.f, 150.f});
    Panel(close, glm::vec4(1.f, 1.f, 1.f, 0.92f), 75.f, true);
    view.Keep(
        close.GetGameObject().AddComponent<Button>().OnClick().Add([] { AdMediationSdk::PressClose(); }));
    p.closeLabel = &Label(close.GetTransform(), "Text", "X", 72.f, kInk);
}

// The banner's anchors span the width and its pivot is at the bottom, so a new height grows
// upwards from the screen edge. The heights and sizes given here are only starting values;
// SyncViews replaces them while a view is visible.
void BuildViews(Transform& root) {
    Parts& p = P();
    auto& banner = Rect(root, "Banner", {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 150.f}, {0.5f, 0.f});
    p.banner = &banner.GetGameObject();
    p.bannerRect = &banner;
    Panel(banner, kGrey, 0.f, true);
    auto& bannerBadge =
        Rect(banner.GetTransform(), "Badge", {0.f, 0.5f}, {0.f, 0.5f}, {70.f, 0.f}, {100.f, 60.f});
    Panel(bannerBadge, kBadge, 12.f);
    Label(bannerBadge.GetTransform(), "Text", "AD", 40.f, kInk);
    Label(banner.GetTransform(), "Text", "Banner advertisement", 44.f, kWhite);

    auto& mrec = Rect(root, "MRec", glm::vec2(0.5f), glm::vec2(0.5f), {0.f, 0.f}, {600.f, 500.f});
    p.mrec = &mrec.GetGameObject();
    p.mrecRect = &mrec;
    Panel(mrec, kGrey, 18.f, true);
    auto& mrecBadge =
        Rect(mrec.GetTransform(), "Badge", {0.f, 1.f}, {0.f, 1.f}, {70.f, -45.f}, {100.f, 60.f});
    Panel(mrecBadge, kBadge, 12.f);
    Label(mrecBadge.GetTransform(), "Text", "AD", 40.f, kInk);
    Label(mrec.GetTransform(), "Text", "Medium rectangle", 52.f, kWhite);
}

// The banner and rectangle are added before the full-screen card, which has to lie over them.
void Build() {
    Parts& p = P();
    auto& root = GameObject::Create(AdOverlayView::kObjectName);
    SceneManager::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(AdOverlayView::kSortingOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(kReference);
    auto& view = root.AddComponent<AdOverlayView>();
    p.root = &root;
    p.canvas = &canvas;
    BuildViews(root.GetTransform());
    BuildFullscreen(root.GetTransform(), view);
}

// Screen pixels divided by the canvas scale: 100 pixels at a scale of 2 are 50 units. Without a
// canvas or a positive scale the value passes through, which also avoids dividing by zero.
float PixelsToCanvas(float pixels) {
    Canvas* canvas = P().canvas.Get();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    return scale > 0.f ? pixels / scale : pixels;
}

// At 320 dpi, 50 dp become 100 pixels.
float DpToPixels(float dp) {
    const float dpi = Device::Dpi() > 0.f ? Device::Dpi() : kDefaultDpi;
    return dp * dpi / 160.f;
}

// With no ad up, the card is hidden and its old texts stay; the next ad overwrites them in the
// same call that shows it.
void SyncFullscreen() {
    Parts& p = P();
    const auto view = AdMediationSdk::ShowingFullscreen();
    p.fullscreen->SetActive(view.has_value());
    if (!view) {
        return;
    }
    const bool rewarded = view->format == AdFormat::Rewarded;
    const float left = std::max(0.f, view->duration - view->elapsed);
    // Rounded up, so zero appears only when the time is really over: 4.2 of 5 seconds leaves 0.8
    // and shows 1.
    const int seconds = static_cast<int>(std::ceil(left));
    p.title->SetText(rewarded ? "Rewarded video" : "Advertisement");
    p.countdown->SetText(seconds > 0 ? std::to_string(seconds) : (rewarded ? "Reward earned!" : "Done"));
    if (rewarded) {
        p.hint->SetText(view->rewardGranted ? "Close the ad to collect your reward"
                                            : "Watch to the end to get your reward");
    } else {
        p.hint->SetText(seconds > 0 ? "The game goes on when the ad is closed" : "Close the ad to go on");
    }
    // 2 of 5 seconds fill 0.4 of the bar; a zero duration counts as finished instead of dividing
    // by it.
    p.progress->SetFillAmount(view->duration > 0.f ? std::min(1.f, view->elapsed / view->duration) : 1.f);
}

// Sizes are worked out again on each call while visible, so they follow a change of density or
// canvas scale.
void SyncViews() {
    Parts& p = P();
    const bool banner = AdMediationSdk::IsAdViewVisible(AdFormat::Banner);
    p.banner->SetActive(banner);
    if (banner) {
        // The native banner is sized in points; the canvas works in its own units.
        const float height =
            PixelsToCanvas(std::floor(DpToPixels(AdMediationSdk::Instance().AdaptiveBannerHeightDp())));
        p.bannerRect->SetSizeDelta({0.f, height});
    }
    const bool mrec = AdMediationSdk::IsAdViewVisible(AdFormat::MRec);
    p.mrec->SetActive(mrec);
    if (mrec) {
        p.mrecRect->SetSizeDelta(
            {PixelsToCanvas(DpToPixels(kMRecDp.x)), PixelsToCanvas(DpToPixels(kMRecDp.y))});
    }
}

} // namespace

void AdOverlayView::Sync() {
    if (!Exists()) {
        Build();
    }
    Parts& p = P();
    // Stretch the canvas like the game's own: match width on phones, height on squat screens.
    if (auto* scaler = p.root->GetComponent<CanvasScaler>()) {
        const int w = Device::ScreenWidth();
        const int h = Device::ScreenHeight();
        // 1080x2400 gives 2.22 and matches width (0); 1536x2048 gives 1.33 and matches height (1).
        // An unknown screen size falls back to width.
        const bool tall =
            w > 0 && h > 0 && static_cast<float>(h) / static_cast<float>(w) >= kReference.y / kReference.x;
        scaler->SetMatchWidthOrHeight(tall || w <= 0 || h <= 0 ? 0.f : 1.f);
    }
    SyncFullscreen();
    SyncViews();
}

// One missing main part is enough to make Sync build the whole tree again.
bool AdOverlayView::Exists() {
    Parts& p = P();
    return p.root && p.fullscreen && p.banner && p.mrec;
}

// Empties every handle at once, so Exists turns false and the next Sync builds anew.
void AdOverlayView::Forget() {
    P() = Parts{};
}

} // namespace stopgo::platform
