#include "platform/ui/UiModelSlot.h"

namespace stopgo::platform {

void UiModelSlot::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void UiModelSlot::Populate(UiDrawList& list, const UiGraphicContext& context) const {
    // Its content is kept to its own rect: the renderer then clears and fills only that much depth,
    // which a software rasteriser pays for pixel by pixel.
    const glm::vec2 a = context.ToScreen(context.rect.Min());
    const glm::vec2 b = context.ToScreen(context.rect.Max());
    const UiRect own = UiRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    list.AddModel(Id(), context.clip.Intersect(own));
}

} // namespace stopgo::platform
