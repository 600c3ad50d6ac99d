/*
 * Sets up a scaled canvas and keeps its scaler matched to the screen's shape. Awake and every
 * LateUpdate run Fit, which writes MatchFor's answer to the scaler.
 */
#include "ui/roots/UiCanvas.h"

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace stopgo::ui {

using namespace platform;

Canvas& UiCanvas::Setup(GameObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    // Added after the scaler, which Fit looks up on the same object.
    object.AddComponent<UiCanvas>();
    return canvas;
}

float UiCanvas::MatchFor(int screenWidth, int screenHeight) {
    // An empty size falls back to matching the width and avoids a division by zero.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return 0.f;
    }
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // The reference ratio is about 1.78: 1080 x 2400 gives 2.22 and matches the width, 1536 x 2048
    // gives 1.33 and matches the height.
    return aspect >= kReferenceHeight / kReferenceWidth ? 0.f : 1.f;
}

void UiCanvas::Awake() {
    Fit();
}

// The window may change size at any time; the UI phase that follows lays out with the new fit.
void UiCanvas::LateUpdate() {
    Fit();
}

void UiCanvas::Fit() {
    if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>()) {
        scaler->SetMatchWidthOrHeight(MatchFor(Device::ScreenWidth(), Device::ScreenHeight()));
    }
}

} // namespace stopgo::ui
