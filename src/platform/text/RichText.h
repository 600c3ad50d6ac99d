#pragma once

#include "platform/text/StyledText.h"
#include "platform/text/TextStyle.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace stopgo::platform {

// The rich-text subset texts understand: <b>..</b>, <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name>..</color>, <size=N> or <size=N%>..</size>, <link="id">..</link>, and <br> for a line
// break. Tags are case-insensitive. Anything else in angle brackets, a malformed tag or a closing
// tag with nothing open is shown as the characters it is made of.
class RichText {
public:
    // Decodes text (invalid UTF-8 reads as U+FFFD) into out, styled from base. markup false shows
    // every tag as written.
    static void Parse(std::string_view text, const TextStyle& base, bool markup, StyledText& out);

    // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan, magenta,
    // orange, purple, grey/gray, brown, lime, navy, teal, olive, maroon, silver, aqua, fuchsia).
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

} // namespace stopgo::platform
