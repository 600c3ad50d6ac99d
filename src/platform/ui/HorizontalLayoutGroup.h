#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace stopgo::platform {

// Children left to right in sibling order.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace stopgo::platform
