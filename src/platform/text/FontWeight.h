#pragma once

namespace stopgo::platform {

// The two faces a font atlas holds.
enum class FontWeight { Regular = 0, Bold = 1 };

} // namespace stopgo::platform
