/*
 * Converts text in three passes over one UTF-32 string, so that an index is a code point and not a
 * byte. MoveShortIVowels and MoveRephs first put two signs where the font stores them, then
 * Convert runs the paired tables over the whole string. The moves have to come first, because they
 * look for Unicode signs that the tables replace. The letters f and Z that they insert are no keys
 * of ArrayOne and so pass through unchanged.
 */
#include "consent/UnicodeToKruti.h"

#include "platform/text/Utf8.h"

namespace stopgo::consent {

namespace {

constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kVirama = U'\u094D';
constexpr char32_t kRa = U'\u0930';
// The vowel signs and marks a reph moves past.
constexpr std::u32string_view kMatras =
    U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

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

void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    // An empty from would match at every position, and the loop would not end.
    if (from.empty()) {
        return;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::u32string::npos) {
        text.replace(at, from.size(), to);
        // Goes on behind the inserted text, so a replacement is not searched again within the same
        // call.
        at += to.size();
    }
}

// The short i-vowel sign is written after its consonant but drawn before it (and before the half
// consonants joined to it): the legacy font stores it where it is drawn, as "f".
void MoveShortIVowels(std::u32string& text) {
    std::size_t at = text.find(kShortI);
    while (at != std::u32string::npos) {
        if (at == 0) {
            text[0] = U'f';
        } else {
            // at is the first short i in the text, so the first match of pair is this one: कि
            // becomes fक.
            std::u32string pair{text[at - 1], kShortI};
            text = UnicodeToKruti::ReplaceFirstOccurrence(text, pair, std::u32string{U'f', text[at - 1]});
            std::size_t f = at - 1;
            // Each round takes f over one consonant with its virama: in स्थि, f first stands
            // before थ at index 2, then changes places with स् to give fस्थ, with f at 0.
            while (f >= 2 && text[f - 1] == kVirama) {
                const std::u32string half{text[f - 2], kVirama};
                text = UnicodeToKruti::ReplaceFirstOccurrence(text, half + U"f", U"f" + half);
                f -= 2;
            }
        }
        at = text.find(kShortI);
    }
}

// The reph (ra with virama) is written before its syllable but drawn above its end: the legacy
// font stores it after the syllable and its vowel signs, as "Z".
void MoveRephs(std::u32string& text) {
    // The two spaces are padding that the resize at the end removes, so the two numbers must
    // match.
    text += U"  ";
    const std::u32string reph{kRa, kVirama};
    std::size_t at = text.find(reph);
    while (at != std::u32string::npos && at > 0) {
        // The consonant after the reph is at at + 2, and z moves on to the last sign that belongs
        // to it. In कर्मी the reph is at 1, z goes from 3 to 4, the syllable is the two characters
        // मी, and the text becomes कमीZ.
        std::size_t z = at + 2;
        while (z + 1 < text.size() && kMatras.find(text[z + 1]) != std::u32string_view::npos) {
            ++z;
        }
        const std::u32string syllable = text.substr(at + 2, z - at - 1);
        text = UnicodeToKruti::ReplaceFirstOccurrence(text, reph + syllable, syllable + U"Z");
        at = text.find(reph);
    }
    text.resize(text.size() - 2);
}

} // namespace

// An entry must keep the same index as its partner in ArrayTwo, and the order counts as well. क्ष
// stands before क् and ष, which would otherwise take it apart. The comma is replaced early because
// ए later becomes a comma itself; the other way round, that new comma would be replaced too.
const std::vector<std::u32string>& UnicodeToKruti::ArrayOne() {
    static const std::vector<std::u32string> table = {
        U"‘",  U"’",  U"“",  U"”",  U"(",  U")",  U"{",  U"}",  U"=",  U"।",  U"?",  U"-",  U"µ",  U"॰",
        U",",  U".",  U"् ",  U"०",  U"१",  U"२",  U"३",  U"४",  U"५",  U"६",  U"७",  U"८",  U"९",  U"x",
        U"फ़्",  U"क़",  U"ख़",  U"ग़",  U"ज़्",  U"ज़",  U"ड़",  U"ढ़",  U"फ़",  U"य़",  U"ऱ",  U"ऩ",  U"त्त्", U"त्त",
        U"क्त", U"दृ",  U"कृ",  U"ह्न", U"ह्य", U"हृ",  U"ह्म", U"ह्र", U"ह्",  U"द्द", U"क्ष्", U"क्ष", U"त्र्", U"त्र",
        U"ज्ञ", U"छ्य", U"ट्य", U"ठ्य", U"ड्य", U"ढ्य", U"द्य", U"द्व", U"श्र", U"ट्र", U"ड्र", U"ढ्र", U"छ्र", U"क्र",
        U"फ्र", U"द्र", U"प्र", U"ग्र", U"रु",  U"रू",  U"्र",  U"ओ",  U"औ",  U"आ",  U"अ",  U"ई",  U"इ",  U"उ",
        U"ऊ",  U"ऐ",  U"ए",  U"ऋ",  U"क्",  U"क",  U"क्क", U"ख्",  U"ख",  U"ग्",  U"ग",  U"घ्",  U"घ",  U"ङ",
        U"चै",  U"च्",  U"च",  U"छ",  U"ज्",  U"ज",  U"झ्",  U"झ",  U"ञ",  U"ट्ट", U"ट्ठ", U"ट",  U"ठ",  U"ड्ड",
        U"ड्ढ", U"ड",  U"ढ",  U"ण्",  U"ण",  U"त्",  U"त",  U"थ्",  U"थ",  U"द्ध", U"द",  U"ध्",  U"ध",  U"न्",
        U"न",  U"प्",  U"प",  U"फ्",  U"फ",  U"ब्",  U"ब",  U"भ्",  U"भ",  U"म्",  U"म",  U"य्",  U"य",  U"र",
        U"ल्",  U"ल",  U"ळ",  U"व्",  U"व",  U"श्",  U"श",  U"ष्",  U"ष",  U"स्",  U"स",  U"ह",  U"ऑ",  U"ॉ",
        U"ो",  U"ौ",  U"ा",  U"ी",  U"ु",   U"ू",   U"ृ",   U"े",   U"ै",   U"ं",   U"ँ",   U"ः",  U"ॅ",   U"ऽ",
        U"् ",  U"्",
    };
    return table;
}

// Some results occur more than once, such as d for both क and क़, so swapping the tables would not
// give the original text back.
const std::vector<std::u32string>& UnicodeToKruti::ArrayTwo() {
    static const std::vector<std::u32string> table = {
        U"^",   U"*",  U"Þ",  U"ß",  U"¼",  U"½",  U"¿",  U"À",   U"¾",   U"A",  U"\\", U"&",   U"&",   U"Œ",
        U"]",   U"-",  U"~ ", U"å",  U"ƒ",  U"„",  U"…",  U"†",   U"‡",   U"ˆ",  U"‰",  U"Š",   U"‹",   U"Û",
        U"¶",   U"d",  U"[k", U"x",  U"T",  U"t",  U"M+", U"<+",  U"Q",   U";",  U"j",  U"u",   U"Ù",   U"Ùk",
        U"Dr",  U"–",  U"—",  U"à",  U"á",  U"â",  U"ã",  U"ºz",  U"º",   U"í",  U"{",  U"{k",  U"«",   U"=",
        U"K",   U"Nî", U"Vî", U"Bî", U"Mî", U"<î", U"|",  U"}",   U"J",   U"Vª", U"Mª", U"<ªª", U"Nª",  U"Ø",
        U"Ý",   U"æ",  U"ç",  U"xz", U"#",  U":",  U"z",  U"vks", U"vkS", U"vk", U"v",  U"bZ",  U"b",   U"m",
        U"Å",   U",s", U",",  U"_",  U"D",  U"d",  U"ô",  U"[",   U"[k",  U"X",  U"x",  U"?",   U"?k",  U"³",
        U"pkS", U"P",  U"p",  U"N",  U"T",  U"t",  U"÷",  U">",   U"¥",   U"ê",  U"ë",  U"V",   U"B",   U"ì",
        U"ï",   U"M",  U"<",  U".",  U".k", U"R",  U"r",  U"F",   U"Fk",  U")",  U"n",  U"/",   U"/k",  U"U",
        U"u",   U"I",  U"i",  U"¶",  U"Q",  U"C",  U"c",  U"H",   U"Hk",  U"E",  U"e",  U"¸",   U";",   U"j",
        U"Y",   U"y",  U"G",  U"O",  U"o",  U"'",  U"'k", U"\"",  U"\"k", U"L",  U"l",  U"g",   U"vkW", U"W",
        U"ks",  U"kS", U"k",  U"h",  U"q",  U"w",  U"`",  U"s",   U"S",   U"a",  U"¡",  U"%",   U"W",   U"·",
        U"~ ",  U"~",
    };
    return table;
}

std::u32string UnicodeToKruti::ReplaceFirstOccurrence(std::u32string text, std::u32string_view search,
                                                      std::u32string_view replacement) {
    if (search.empty()) {
        return text;
    }
    const std::size_t at = text.find(search);
    if (at != std::u32string::npos) {
        text.replace(at, search.size(), replacement);
    }
    return text;
}

std::string UnicodeToKruti::Convert(std::string_view text) {
    std::u32string chars = Decode(text);
    MoveShortIVowels(chars);
    MoveRephs(chars);
    const auto& one = ArrayOne();
    const auto& two = ArrayTwo();
    // कर्म arrives here as कमZ; क becomes d and म becomes e, which makes deZ. Characters without
    // an entry, such as Latin letters other than x, stay as they are.
    for (std::size_t i = 0; i < one.size() && i < two.size(); ++i) {
        ReplaceAll(chars, one[i], two[i]);
    }
    return Encode(chars);
}

} // namespace stopgo::consent
