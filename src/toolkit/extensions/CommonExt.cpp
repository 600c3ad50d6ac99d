/*
 * Edits and tests short texts byte by byte, and scales a random draw to a range. The whole-word
 * replacement carries most of the logic: at each position it compares the word, tests for a word
 * boundary at both ends, then looks for a surrounding sprite tag, and copies a single byte when
 * one of these tests fails. No state is kept between calls, and the edited texts are new strings.
 */
#include "toolkit/extensions/CommonExt.h"

#include "platform/core/NumberText.h"
#include "toolkit/random/CRandom.h"

#include <charconv>
#include <cmath>

namespace stopgo::toolkit {

namespace {
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A regex word character; bytes of multi-byte UTF-8 count as word characters, as letters do.
bool IsWordChar(char c) {
    // char may be signed, so the comparison with 0x80 needs the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Outside the text counts as a non-word character, so pos may be 0 or text.size() and a word at
// either edge still has its boundary.
bool IsBoundary(std::string_view text, std::size_t pos) {
    const bool before = pos > 0 && IsWordChar(text[pos - 1]);
    const bool after = pos < text.size() && IsWordChar(text[pos]);
    return before != after;
}

bool EqualsAt(std::string_view text, std::size_t pos, std::string_view what, CommonExt::MatchCase matchCase) {
    // Testing pos first keeps the unsigned subtraction from wrapping.
    if (pos > text.size() || text.size() - pos < what.size()) {
        return false;
    }
    for (std::size_t i = 0; i < what.size(); ++i) {
        const char a = text[pos + i];
        const char b = what[i];
        if (a != b && (matchCase == CommonExt::MatchCase::Sensitive || AsciiLower(a) != AsciiLower(b))) {
            return false;
        }
    }
    return true;
}

// Inside a sprite tag's content: "<sprite>" then no '<' up to the match, and no '<' after it up to
// "</sprite>". Scanning to the nearest '<' on each side stands in for a look-behind.
bool InsideSpriteTag(std::string_view text, std::size_t start, std::size_t end,
                     CommonExt::MatchCase matchCase) {
    constexpr std::string_view kOpen = "<sprite>";
    constexpr std::string_view kClose = "</sprite>";
    if (start > 0) {
        // The nearest '<' before the match has to begin a complete opening tag that ends by start.
        // The tag is 8 characters long, so with open at 0 a match at 8 passes.
        const std::size_t open = text.rfind('<', start - 1);
        if (open != std::string_view::npos && open + kOpen.size() <= start &&
            EqualsAt(text, open, kOpen, matchCase)) {
            return true;
        }
    }
    // One matching side is enough: this runs when no opening tag was found before the match.
    const std::size_t close = text.find('<', end);
    return close != std::string_view::npos && EqualsAt(text, close, kClose, matchCase);
}
} // namespace

std::string CommonExt::ToLowerFirstChar(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') {
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    }
    return out;
}

std::string CommonExt::ToUpperFirstChar(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

double CommonExt::NextDouble(CRandom& random, double min, double max) {
    // A draw of 0.5 with min 2 and max 5 gives 3.5.
    return random.NextDouble() * (max - min) + min;
}

bool CommonExt::IsAllLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

std::string CommonExt::GetRightPartOfPath(std::string_view path, std::string_view part, int exclude) {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // Empty segments are kept, so "/a/b" splits into "", "a" and "b".
        segments.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    const auto found = std::find(segments.begin(), segments.end(), part);
    if (found == segments.end()) {
        return {};
    }
    const auto skip = static_cast<std::size_t>(std::max(exclude, 0));
    // For "a/b/c/d" with part "b" and exclude 1, found is index 1, first is 2, and the join starts
    // at 3, giving "d". A negative exclude counts as 0.
    const auto first = static_cast<std::size_t>(found - segments.begin()) + 1;
    std::string out;
    for (std::size_t i = first + skip; i < segments.size(); ++i) {
        if (i > first + skip) {
            out += '/';
        }
        out += segments[i];
    }
    return out;
}

std::string CommonExt::ReplaceWholeWord(std::string_view text, std::string_view word,
                                        std::string_view replacement, MatchCase matchCase) {
    // An empty word could match without moving i, and the loop below would never end.
    if (word.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = i + word.size();
        // Boundaries are read from the source text, not from out, so inserted text is never
        // matched again. In "cat concat" the word "cat" is replaced at 0 but not at 7, where an
        // 'n' precedes it.
        if (EqualsAt(text, i, word, matchCase) && IsBoundary(text, i) && IsBoundary(text, end) &&
            !InsideSpriteTag(text, i, end, matchCase)) {
            out += replacement;
            i = end;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

float CommonExt::Truncate(float value, int digits) {
    if (!std::isfinite(value)) {
        return value;
    }
    if (digits < 0) {
        // With digits -2 the unit is 100, so 1234 becomes 12.34, is cut to 12 and returns 1200.
        const double unit = std::pow(10.0, -digits); // to tens, hundreds, ...
        return static_cast<float>(std::trunc(static_cast<double>(value) / unit) * unit);
    }
    // Cut the shortest decimal text, not the binary value: 0.29f is 0.2899999..., and multiplying it
    // out would give 0.28.
    char buffer[64];
    // A float in shortest fixed notation needs about 50 characters at most, so the buffer cannot
    // run out.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        // With digits 0 the point goes too. For 1.239 and 2 digits the point is at 1, so 1 + 1 + 2
        // = 4 characters stay: "1.23".
        const std::size_t keep = digits == 0 ? point : point + 1 + static_cast<std::size_t>(digits);
        text = text.substr(0, std::min(text.size(), keep));
    }
    return platform::NumberText::ParseFloat(text).value_or(value);
}

} // namespace stopgo::toolkit
