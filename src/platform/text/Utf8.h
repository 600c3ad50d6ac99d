#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stopgo::platform {

// UTF-8 decoding that never fails: malformed input (stray continuation bytes, overlong forms,
// surrogates, values past U+10FFFF, cut-off sequences) reads as U+FFFD, one per maximal bad prefix.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at pos and moves pos past it (by at least one byte). pos < text.size().
    static char32_t Decode(std::string_view text, std::size_t& pos);
    // Appends the UTF-8 form of cp (U+FFFD for values that are not scalar values).
    static void Append(std::string& out, char32_t cp);
    // Number of code points Decode reads from text.
    static std::size_t Length(std::string_view text);
};

} // namespace stopgo::platform
