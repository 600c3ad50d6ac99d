#pragma once

namespace stopgo::platform {

// How a filled image shows its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

} // namespace stopgo::platform
