/*
 * Builds UI objects in layers: Rect creates the child object and sets its geometry, Box and Fill
 * are presets of it, and the remaining builders add images, texts or a button on top. Returned
 * references point to components owned by the scene objects, so callers adjust them but do not
 * delete them. Decorative layers turn their raycast target off, leaving the image on the root rect
 * to receive the pointer. Child names matter, because ButtonLabel finds the label by name.
 */
#include "ui/widgets/UiKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ShadowText.h"
#include "ui/widgets/UiPalette.h"

#include <algorithm>

namespace stopgo::ui {

using namespace platform;

RectTransform& UiKit::Rect(Transform& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    auto& rect = RectTransform::Of(GameObject::Create(std::move(name), &parent));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiKit::Box(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    return Rect(parent, std::move(name), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
}

RectTransform& UiKit::Fill(Transform& parent, std::string name, float inset) {
    // With stretched anchors the size delta is added to the parent's size: an inset of 10 gives
    // -20, so a 200-wide parent gets a 180-wide child with 10 free on each side.
    return Rect(parent, std::move(name), glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f),
                glm::vec2(-2.f * inset));
}

Image& UiKit::Panel(RectTransform& rect, glm::vec4 color, float radius) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

Image& UiKit::Card(RectTransform& rect, glm::vec4 color, glm::vec4 shade, float radius) {
    // The rim is the card's own image; the face sits on it, a little higher, so the card has depth.
    const glm::vec4 rim = shade.w > 0.f ? shade : UiPalette::kCardShade;
    auto& image = Panel(rect, rim, radius);
    // The face is 14 shorter than the rim and raised by 7, so their top edges meet and 14 units of
    // rim show below.
    auto& face = Rect(rect.GetTransform(), "Face", glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f, 7.f),
                      glm::vec2(0.f, -14.f));
    Panel(face, color, radius).SetRaycastTarget(false);
    return image;
}

Text& UiKit::Label(Transform& parent, std::string name, std::string_view text, float size, glm::vec4 color,
                   bool bold, TextAnchor alignment) {
    auto& rect = Fill(parent, std::move(name));
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text shrinks to half its size but not below 10: size 58 may go down to 29, size 16 only to
    // 10.
    label.SetBestFit(true, std::max(10.f, size * 0.5f), size);
    label.SetRaycastTarget(false);
    return label;
}

Text& UiKit::ShadowLabel(Transform& parent, std::string name, std::string_view text, float size,
                         glm::vec4 color, TextAnchor alignment) {
    // The shadow is created before the front so that it lies behind it. This call also has to read
    // name before the move below empties it.
    auto& shadow = Label(parent, name + "Shadow", text, size, UiPalette::kShadow, true, alignment);
    shadow.GetRectTransform().SetAnchoredPosition({0.f, -size * 0.07f});
    auto& front = Label(parent, std::move(name), text, size, color, true, alignment);
    // The first argument receives the string and the second supplies it. Swapping them would
    // overwrite the front text with the shadow's on each late update.
    shadow.GetGameObject().AddComponent<ShadowText>(shadow, front);
    return front;
}

Image& UiKit::Icon(Transform& parent, std::string name, std::string_view sprite, glm::vec2 position,
                   glm::vec2 size, glm::vec4 color) {
    auto& rect = Box(parent, std::move(name), position, size);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Image& UiKit::CoinIcon(Transform& parent, std::string name, glm::vec2 position, float size) {
    return Icon(parent, std::move(name), "Coin", position, glm::vec2(size));
}

Button& UiKit::PushButton(Transform& parent, std::string name, std::string_view label, glm::vec2 position,
                          glm::vec2 size, glm::vec4 face, glm::vec4 lip) {
    auto& rect = Box(parent, std::move(name), position, size);
    Panel(rect, lip, UiPalette::kButtonRadius);
    // Same construction as in Card: raising the face by half the lip and shortening it by the
    // whole lip leaves 12 units of lip visible at the bottom.
    auto& faceRect =
        Rect(rect.GetTransform(), "Face", glm::vec2(0.f), glm::vec2(1.f),
             glm::vec2(0.f, UiPalette::kButtonLip * 0.5f), glm::vec2(0.f, -UiPalette::kButtonLip));
    auto& faceImage = Panel(faceRect, face, UiPalette::kButtonRadius);
    faceImage.SetRaycastTarget(false);
    // A soft gloss over the upper half of the face.
    auto& gloss = Rect(faceRect.GetTransform(), "Gloss", glm::vec2(0.f, 0.5f), glm::vec2(1.f),
                       glm::vec2(0.f, -6.f), glm::vec2(-28.f, -12.f));
    Panel(gloss, glm::vec4(1.f, 1.f, 1.f, 0.18f), UiPalette::kButtonRadius * 0.7f).SetRaycastTarget(false);
    // Low buttons get smaller text: a height of 100 gives 45, while 160 would give 72 and is
    // capped at 58.
    ShadowLabel(faceRect.GetTransform(), "Label", label, std::min(UiPalette::kButtonSize, size.y * 0.45f));

    auto& button = rect.GetGameObject().AddComponent<Button>();
    // The tint goes to the face image, so the lip keeps its colour.
    button.SetTargetGraphic(&faceImage);
    button.SetTransition(Selectable::Transition::ColorTintAndScale);
    button.SetPressedScale(0.92f);
    return button;
}

// Relies on the names PushButton gives its children. The match is exact, so "LabelShadow" is
// passed over and the front text is returned; a button built differently yields null.
Text* UiKit::ButtonLabel(Button& button) {
    for (auto* child : button.GetTransform().Children()) {
        if (child->GetGameObject().Name() != "Face") {
            continue;
        }
        for (auto* grandChild : child->Children()) {
            if (grandChild->GetGameObject().Name() == "Label") {
                return grandChild->GetGameObject().GetComponent<Text>();
            }
        }
    }
    return nullptr;
}

} // namespace stopgo::ui
