/*
 * Calls RectTransform::Of for its effect alone, discarding the result.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

void UiBehaviour::Awake() {
    RectTransform::Of(GetGameObject());
}

} // namespace stopgo::platform
