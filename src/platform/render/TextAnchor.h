#pragma once

// The anchor of a 3D text block is the same nine-point anchor the text layout uses.
#include "platform/text/TextAnchor.h"

namespace stopgo::platform {

// How the lines of a multi-line text line up with each other.
enum class TextAlignment { Left, Center, Right };

} // namespace stopgo::platform
