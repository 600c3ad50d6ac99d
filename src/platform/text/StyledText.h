#pragma once

#include "platform/text/TextStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

struct StyledChar {
    char32_t cp = 0;
    std::uint16_t style = 0; // index into StyledText::styles
};

// A text split into characters with their styles, as RichText::Parse leaves it. Kept between parses
// so a re-parse reuses its storage.
struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<TextStyle> styles;
    std::vector<std::string> links;

    // Parser scratch: the open colour and size tags, and the links they enclose.
    std::vector<glm::vec4> colorStack;
    std::vector<float> sizeStack;
    std::vector<int> linkStack;

    void Clear() {
        chars.clear();
        styles.clear();
        links.clear();
        colorStack.clear();
        sizeStack.clear();
        linkStack.clear();
    }
};

} // namespace stopgo::platform
