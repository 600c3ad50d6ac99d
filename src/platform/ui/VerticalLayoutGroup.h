#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace stopgo::platform {

// Children top to bottom in sibling order.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace stopgo::platform
