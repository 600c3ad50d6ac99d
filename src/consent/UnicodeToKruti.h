#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::consent {

// Unicode Devanagari to the code points of the legacy Kruti Dev 010 Hindi font, after the published
// Unicode-to-Kruti-Dev table: the short i-vowel sign moves before its consonant (and its half
// consonants), the reph after its syllable, then every sequence of ArrayOne becomes the entry of
// ArrayTwo at the same index, in table order. The game draws Hindi as Unicode through the shaper;
// this serves texts meant for that font.
class UnicodeToKruti {
public:
    static const std::vector<std::u32string>& ArrayOne();
    static const std::vector<std::u32string>& ArrayTwo();

    static std::string Convert(std::string_view text);
    // text with the first occurrence of search (if any) replaced.
    static std::u32string ReplaceFirstOccurrence(std::u32string text, std::u32string_view search,
                                                 std::u32string_view replacement);
};

} // namespace stopgo::consent
