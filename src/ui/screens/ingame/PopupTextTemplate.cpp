/*
 * Builds a popup as a root with a body that holds two labels, a dark rim and the gold text. The
 * body carries the canvas group, so PopupText can move and fade both labels through one object.
 */
#include "ui/screens/ingame/PopupTextTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/ingame/PopupText.h"
#include "ui/widgets/ShadowText.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

void PopupTextTemplate::Build(GameObject& root) {
    auto& rect = RectTransform::Of(root);
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetSizeDelta({320.f, 120.f});
    auto& bodyRect = UiKit::Fill(root.GetTransform(), "Body");
    auto& body = bodyRect.GetGameObject().AddComponent<CanvasGroup>();
    body.SetBlocksRaycasts(false);
    // A deep rim under the gold, so the text reads on the white start line and the bright sky too.
    Text& rim =
        UiKit::Label(bodyRect.GetTransform(), "TextRim", "+1", 100.f, glm::vec4(0.48f, 0.22f, 0.02f, 1.f));
    // Shifted 3 units right and 8 down from the gold text, so the rim shows along its lower edge.
    rim.GetRectTransform().SetAnchoredPosition({3.f, -8.f});
    Text& text = UiKit::Label(bodyRect.GetTransform(), "Text", "+1", 100.f, UiPalette::kGold);
    // PopupText writes just the gold label; this component ties the rim to it.
    rim.GetGameObject().AddComponent<ShadowText>(rim, text);
    PopupText::Parts parts;
    parts.text = &text;
    parts.body = &body;
    root.AddComponent<PopupText>(parts);
    // Stays hidden until Commission activates it.
    root.SetActive(false);
}

} // namespace stopgo::ui
