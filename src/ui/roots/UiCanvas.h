#pragma once

#include "platform/scene/Component.h"

namespace stopgo::platform {
class Canvas;
class GameObject;
} // namespace stopgo::platform

namespace stopgo::ui {

// Fits a canvas to any portrait window: the 1080 x 1920 reference always fits whole, matching the
// width on windows taller than 9:16 (phones) and the height on squatter ones (tablets), so layouts
// anchored to the edges grow into the extra room instead of being cut off.
class UiCanvas final : public platform::Component {
public:
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

    // Makes object a root canvas with that sorting order, its scaler and this fit.
    static platform::Canvas& Setup(platform::GameObject& object, int sortingOrder);

    // 0 (match width) or 1 (match height) for a screen of that size.
    static float MatchFor(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
};

} // namespace stopgo::ui
