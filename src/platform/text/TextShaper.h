#pragma once

#include "platform/text/StyledText.h"

namespace stopgo::platform {

class FontAtlas;

// Shapes the scripts that need it (Arabic joining, Hebrew, Thai and Devanagari marks and
// reordering) with HarfBuzz and finds each character's bidirectional level with FriBidi, paragraph
// by paragraph. The shaped text stays in logical order, one StyledChar per glyph, so line breaking
// works as for any text; TextLayout puts each line into visual order when it draws it.
class TextShaper {
public:
    // Whether the text has a character of a script that is shaped.
    static bool NeedsShaping(const StyledText& text);
    // Replaces text.chars by shaped glyphs when NeedsShaping; false (text untouched) otherwise.
    static bool Shape(StyledText& text, const FontAtlas& atlas);
    // Indices first..last-1 of a line in drawing order, from their levels (the reordering rule of the
    // bidirectional algorithm: from the highest level down to the lowest odd one, every run at that
    // level or above is reversed).
    static void VisualOrder(const StyledText& text, std::size_t first, std::size_t last,
                            std::vector<std::size_t>& order);
};

} // namespace stopgo::platform
