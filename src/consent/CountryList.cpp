/*
 * Brings country codes to one comparable form: Split cuts at commas and passes each piece through
 * Normalized, which trims and then lower-cases it.
 */
#include "consent/CountryList.h"

#include <algorithm>

namespace stopgo::consent {

std::string_view CountryList::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no last character to measure to, so it returns empty here.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string CountryList::Normalized(std::string_view code) {
    std::string out(Trim(code));
    // ASCII only: the locale must not change what a code reads as.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::vector<std::string> CountryList::Split(std::string_view text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, the end of the text closes the last code. " US, ,de" gives "us" and
        // "de".
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string code = Normalized(text.substr(start, comma - start));
        if (!code.empty()) {
            codes.push_back(std::move(code));
        }
        start = comma + 1;
    }
    return codes;
}

} // namespace stopgo::consent
