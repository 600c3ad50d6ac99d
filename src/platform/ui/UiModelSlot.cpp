#include "platform/ui/UiModelSlot.h"

namespace stopgo::platform {

void UiModelSlot::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void UiModelSlot::Populate(UiDrawList& list, const UiGraphicContext& context) const {
    list.AddModel(Id(), context.clip);
}

} // namespace stopgo::platform
