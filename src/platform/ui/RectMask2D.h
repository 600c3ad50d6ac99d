#pragma once

#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

// Clips what its descendants draw, and where they take touches, to its rect (its screen bounds
// when rotated).
class RectMask2D final : public UiBehaviour {};

} // namespace stopgo::platform
