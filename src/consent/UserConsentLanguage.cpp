/*
 * Turns the raw GDPR texts of one language into what the window displays. Each getter trims its
 * text; the two link-button labels may also get a line break, and the description gets the company
 * name filled in and, for Arabic, extra breaks. Lengths and positions are worked out on decoded
 * code points, so a multi-byte letter counts once and a break cannot split it. Nothing is cached:
 * each call starts from the stored strings.
 */
#include "consent/UserConsentLanguage.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace stopgo::consent {

namespace {

constexpr char32_t kArabicTah = 0x0637;
constexpr std::size_t kLongCompanyName = 12;
constexpr std::size_t kLongButtonText = 18;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skips the inserted text, so a replacement that contains the pattern is not replaced
        // again.
        at += to.size();
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(platform::Utf8::Decode(text, pos));
    }
    return out;
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    for (const char32_t cp : chars) {
        platform::Utf8::Append(out, cp);
    }
    return out;
}

} // namespace

std::string UserConsentLanguage::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string UserConsentLanguage::ButtonText(std::string_view text) {
    std::u32string chars = Decode(text);
    // "Read Privacy Policy" has 19 characters, so its last blank, at index 12, becomes the break:
    // "Read Privacy" over "Policy". A long label without a blank stays on one line.
    if (chars.size() >= kLongButtonText) {
        const auto blank = chars.find_last_of(U' ');
        if (blank != std::u32string::npos) {
            chars[blank] = U'\n';
        }
    }
    return Trim(Encode(chars));
}

std::string UserConsentLanguage::Header() const {
    return Trim(GDPRHeader);
}

std::string UserConsentLanguage::Terms() const {
    return ButtonText(GDPRTermsButton);
}

std::string UserConsentLanguage::Privacy() const {
    return ButtonText(GDPRPrivacyButton);
}

std::string UserConsentLanguage::Accept() const {
    return Trim(GDPRAcceptButton);
}

std::string UserConsentLanguage::Description(std::string_view companyName) const {
    const std::string text = Trim(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName));
    if (IsArabic()) {
        return ArabicDescriptionLines(text, companyName);
    }
    return text;
}

std::string UserConsentLanguage::ArabicDescriptionLines(std::string_view text, std::string_view companyName) {
    std::u32string chars = Decode(text);
    const std::u32string name = Decode(companyName);
    auto insertBreak = [&chars](std::size_t at) {
        if (at <= chars.size()) {
            chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), U'\n');
        }
    };
    if (!name.empty()) {
        // One position before the name's first character, as the layout puts the name on its line.
        const std::size_t first = chars.find(name.front());
        // With the text "ab Xyz" and the name "Xyz", first is 3 and the break goes in at 2, ahead
        // of the blank.
        if (first != std::u32string::npos && first > 0) {
            insertBreak(first - 1);
        }
        if (name.size() >= kLongCompanyName) {
            // Searched after the first break went in, so the position already fits the lengthened
            // text.
            const std::size_t last = chars.rfind(name.back());
            if (last != std::u32string::npos) {
                insertBreak(last + 1);
            }
        }
    }
    const std::size_t tah = chars.find(kArabicTah);
    if (tah != std::u32string::npos && tah > 0) {
        insertBreak(tah - 1);
    }
    return Encode(chars);
}

std::string UserConsentLanguage::FallbackIso(std::string_view iso) {
    const std::string lower = Lower(iso);
    // Without a hyphen find returns npos and substr keeps the whole code, so "th" stays "th".
    return lower.substr(0, lower.find('-'));
}

} // namespace stopgo::consent
