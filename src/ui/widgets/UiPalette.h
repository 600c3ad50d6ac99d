/*
 * Holds compile-time constants only, so there is nothing to create or initialise. Colours are red,
 * green, blue and alpha from 0 to 1. Some values are read by UiKit as defaults or limits, so
 * changing one here alters each widget built from it.
 */
#pragma once

#include <glm/glm.hpp>

namespace stopgo::ui {

// The game's colours and type sizes (canvas units of the 1080 x 1920 reference), so every screen,
// popup and overlay speaks the same visual language.
struct UiPalette {
    // Surfaces
    static constexpr glm::vec4 kSkyTop{0.29f, 0.62f, 1.f, 1.f};
    static constexpr glm::vec4 kSkyBottom{0.56f, 0.38f, 0.98f, 1.f};
    // Alpha below 1 lets what lies behind show through.
    static constexpr glm::vec4 kDim{0.04f, 0.05f, 0.16f, 0.72f};
    static constexpr glm::vec4 kCard{1.f, 1.f, 1.f, 1.f};
    // UiKit::Card falls back to this for its rim when given no visible shade.
    static constexpr glm::vec4 kCardShade{0.80f, 0.84f, 0.96f, 1.f};
    static constexpr glm::vec4 kCardInset{0.93f, 0.95f, 1.f, 1.f};
    static constexpr glm::vec4 kBar{0.17f, 0.15f, 0.42f, 0.96f};
    static constexpr glm::vec4 kBarShade{0.10f, 0.08f, 0.28f, 1.f};
    static constexpr glm::vec4 kPill{0.10f, 0.09f, 0.30f, 0.82f};

    // Buttons: face and the darker lip under it
    static constexpr glm::vec4 kGreen{0.35f, 0.85f, 0.26f, 1.f};
    // Lips are darker than their face in each channel, which makes the visible strip read as the
    // button's side.
    static constexpr glm::vec4 kGreenLip{0.18f, 0.58f, 0.14f, 1.f};
    static constexpr glm::vec4 kBlue{0.22f, 0.62f, 1.f, 1.f};
    static constexpr glm::vec4 kBlueLip{0.10f, 0.38f, 0.78f, 1.f};
    static constexpr glm::vec4 kOrange{1.f, 0.62f, 0.12f, 1.f};
    static constexpr glm::vec4 kOrangeLip{0.80f, 0.40f, 0.05f, 1.f};
    static constexpr glm::vec4 kGrey{0.70f, 0.72f, 0.80f, 1.f};
    static constexpr glm::vec4 kGreyLip{0.48f, 0.50f, 0.60f, 1.f};

    // Accents
    static constexpr glm::vec4 kGold{1.f, 0.80f, 0.16f, 1.f};
    static constexpr glm::vec4 kBadgeRed{0.96f, 0.20f, 0.26f, 1.f};
    static constexpr glm::vec4 kUp{0.22f, 0.78f, 0.30f, 1.f};
    static constexpr glm::vec4 kDown{0.94f, 0.28f, 0.26f, 1.f};

    // Text
    static constexpr glm::vec4 kInk{0.15f, 0.17f, 0.36f, 1.f};
    static constexpr glm::vec4 kInkSoft{0.42f, 0.45f, 0.62f, 1.f};
    static constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 kTabIdle{0.66f, 0.68f, 0.90f, 1.f};
    // Black at 30 percent, used by UiKit::ShadowLabel for the text behind the front one.
    static constexpr glm::vec4 kShadow{0.f, 0.f, 0.f, 0.30f};

    // Type sizes
    static constexpr float kTitleSize = 92.f;
    static constexpr float kHeadingSize = 64.f;
    // An upper limit for push button labels; buttons lower than about 129 units get smaller text.
    static constexpr float kButtonSize = 58.f;
    static constexpr float kBodySize = 44.f;
    static constexpr float kCaptionSize = 34.f;
    static constexpr float kTabSize = 30.f;

    // Shapes
    static constexpr float kCardRadius = 48.f;
    // Shared by the face and the lip so that their corners line up; the gloss uses 0.7 of it,
    // 25.2.
    static constexpr float kButtonRadius = 36.f;
    // The height of lip left visible under the face. A larger value makes the face shorter, not
    // the button taller.
    static constexpr float kButtonLip = 12.f;
};

} // namespace stopgo::ui
