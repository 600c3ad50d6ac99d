#pragma once

namespace stopgo::platform {

// What a text does with lines (or, unwrapped, characters) that do not fit its rect.
enum class TextOverflow {
    Overflow, // drawn outside the rect
    Truncate, // dropped
    Ellipsis, // dropped, and the last visible line ends with "…"
};

} // namespace stopgo::platform
