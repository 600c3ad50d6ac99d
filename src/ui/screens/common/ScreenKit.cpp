/*
 * Composes shared screen widgets, such as the shade, title ribbon, icon buttons and fill bar, out
 * of UiKit's primitives. Each builder adds its objects under the given parent and returns the
 * component the caller goes on to adjust. Inner sizes derive mostly from the requested size, so
 * the proportions hold at different scales.
 */
#include "ui/screens/common/ScreenKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

#include <algorithm>

namespace stopgo::ui {

using namespace platform;

// Root ends up inactive, so a built screen stays hidden until something activates it.
void ScreenKit::SetUpRoot(GameObject& root) {
    RectTransform::Of(root).Stretch();
    root.SetActive(false);
}

Image& ScreenKit::Dim(Transform& parent, glm::vec4 color) {
    // Oversized, so the shade still covers the window while the screen's group punches or slides.
    auto& rect = UiKit::Fill(parent, "Dim", -40.f);
    return UiKit::Panel(rect, color);
}

Text& ScreenKit::Ribbon(Transform& parent, std::string name, std::string_view text, glm::vec2 position,
                        glm::vec2 size, glm::vec4 face, glm::vec4 lip) {
    // The height drives the proportions: at 160 tall, the corner radius is 67.2, the gloss is 80
    // narrower than the plate, the caption 96 narrower, and the text size 80.
    auto& plate = UiKit::Box(parent, std::move(name), position, size);
    UiKit::Card(plate, face, lip, size.y * 0.42f).SetRaycastTarget(false);
    auto& gloss = UiKit::Rect(plate.GetTransform(), "Gloss", {0.f, 0.55f}, {1.f, 1.f}, {0.f, -6.f},
                              {-size.y * 0.5f, -14.f});
    UiKit::Panel(gloss, glm::vec4(1.f, 1.f, 1.f, 0.16f), size.y * 0.3f).SetRaycastTarget(false);
    // Clear of the rounded ends, so a long title shrinks rather than running into them.
    auto& caption = UiKit::Rect(plate.GetTransform(), "Caption", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f},
                                {-size.y * 0.6f, -28.f});
    return UiKit::ShadowLabel(caption.GetTransform(), "Text", text, size.y * 0.5f);
}

Button& ScreenKit::IconButton(Transform& parent, std::string name, std::string_view icon, glm::vec2 position,
                              float diameter, glm::vec4 face, glm::vec4 lip) {
    Button& button = UiKit::PushButton(parent, std::move(name), "", position, glm::vec2(diameter), face, lip);
    const float iconSize = diameter * 0.56f;
    auto& holder = UiKit::Fill(button.GetTransform(), "Glyph");
    // The shadow is created before the icon so that it lies underneath. The icon is raised by half
    // the lip, which centres it nearer the button's face than its full height.
    UiKit::Icon(holder.GetTransform(), "IconShadow", icon, {0.f, 2.f}, glm::vec2(iconSize),
                UiPalette::kShadow);
    UiKit::Icon(holder.GetTransform(), "Icon", icon, {0.f, UiPalette::kButtonLip * 0.5f + 4.f},
                glm::vec2(iconSize), UiPalette::kWhite);
    return button;
}

Button& ScreenKit::LabelledIconButton(Transform& parent, std::string name, std::string_view label,
                                      std::string_view icon, glm::vec2 position, glm::vec2 size,
                                      glm::vec4 face, glm::vec4 lip) {
    Button& button = UiKit::PushButton(parent, std::move(name), label, position, size, face, lip);
    // Half the height, up to 110: a 170 tall button gets an 85 icon, and from 220 upward the size
    // stays the same.
    const float iconSize = std::min(size.y * 0.5f, 110.f);
    // The label and its shadow make room for the icon on their left.
    if (Text* text = UiKit::ButtonLabel(button)) {
        for (auto* sibling : text->GetTransform().Parent()->Children()) {
            // Siblings without a Text keep their place; the others have just their left edge
            // moved, by 109 for an 85 icon.
            if (auto* rect = RectTransform::Find(sibling->GetGameObject());
                rect && sibling->GetGameObject().GetComponent<Text>()) {
                rect->SetOffsetMin(rect->OffsetMin() + glm::vec2(iconSize + 24.f, 0.f));
            }
        }
    }
    // Anchored to the button's left edge. At 170 tall the centre is 34 + 42.5 + 12 = 88.5 from it,
    // so an 85 icon spans 46 to 131.
    auto& holder =
        UiKit::Rect(button.GetTransform(), "Glyph", {0.f, 0.f}, {0.f, 1.f},
                    {size.y * 0.2f + iconSize * 0.5f + 12.f, UiPalette::kButtonLip * 0.5f}, {iconSize, 0.f});
    UiKit::Icon(holder.GetTransform(), "IconShadow", icon, {0.f, -3.f}, glm::vec2(iconSize),
                UiPalette::kShadow);
    UiKit::Icon(holder.GetTransform(), "Icon", icon, {0.f, 2.f}, glm::vec2(iconSize), UiPalette::kWhite);
    return button;
}

// Resizes the label and the shadow text beside it, which share a parent, so the two stay matched.
// Size 72 also lets best fit shrink them down to 36. A button without a label is left alone.
void ScreenKit::SetButtonLabelSize(Button& button, float size) {
    Text* label = UiKit::ButtonLabel(button);
    if (!label) {
        return;
    }
    for (auto* sibling : label->GetTransform().Parent()->Children()) {
        if (auto* text = sibling->GetGameObject().GetComponent<Text>()) {
            text->SetFontSize(size);
            text->SetBestFit(true, size * 0.5f, size);
            if (text != label) {
                auto& rect = text->GetRectTransform();
                // Only the shadow is moved, 5.04 down for size 72. Its x is kept because
                // LabelledIconButton may have shifted it to make room for the icon.
                rect.SetAnchoredPosition({rect.AnchoredPosition().x, -size * 0.07f});
            }
        }
    }
}

Image& ScreenKit::Bar(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                      glm::vec4 fill) {
    auto& track = UiKit::Box(parent, std::move(name), position, size);
    UiKit::Panel(track, glm::vec4(0.06f, 0.05f, 0.22f, 0.55f), size.y * 0.5f).SetRaycastTarget(false);
    // The inset is 18% of the height, at most 10: a 40 tall bar gets 7.2.
    auto& area = UiKit::Fill(track.GetTransform(), "FillArea", std::min(10.f, size.y * 0.18f));
    auto& image = UiKit::Panel(area, fill);
    image.SetRaycastTarget(false);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(0);
    // The bar starts empty; the caller drives it through the returned image's fill amount.
    image.SetFillAmount(0.f);
    return image;
}

} // namespace stopgo::ui
