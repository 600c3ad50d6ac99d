/*
 * Converts between UTF-8 bytes and code points. Decode takes the sequence length and the allowed
 * second byte from the lead byte, then adds six bits per continuation byte; Length repeats it
 * across a text, and Append goes the other way. No state is kept beyond the position the caller
 * passes in.
 */
#include "platform/text/Utf8.h"

namespace stopgo::platform {

namespace {
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
} // namespace

char32_t Utf8::Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    // The valid range of the second byte narrows for E0, ED, F0 and F4 (no overlongs, no
    // surrogates, nothing past U+10FFFF), so those prefixes fail at the second byte already.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms; they end in the last
    // branch with stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        lo = lead == 0xE0 ? 0xA0 : 0x80;
        hi = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        lo = lead == 0xF0 ? 0x90 : 0x80;
        hi = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        const bool inRange = k == 1 ? (b >= lo && b <= hi) : IsContinuation(b);
        if (!inRange) {
            // pos stays on the offending byte, which is then decoded afresh: E2 82 41 reads as
            // U+FFFD followed by 'A'.
            pos = i;
            return kReplacement;
        }
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so an invalid value is written as the three bytes EF
    // BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    // Ends because Decode advances at least one byte, even on malformed input.
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        Decode(text, pos);
    }
    return count;
}

} // namespace stopgo::platform
