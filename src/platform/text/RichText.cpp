/*
 * Turns text with optional tags into a list of characters that each carry an index into a shared
 * style table. RichText::Parse walks the text and offers each possible tag to Parser::ApplyTag,
 * which changes the open colour, size, link and bold state; whatever is not taken as a tag goes
 * through PushChar with the style that state gives. The stacks live in the StyledText, so their
 * storage is reused between parses.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace stopgo::platform {

namespace {
// Bounds the search for a closing bracket, so a text full of '<' does not scan to its end each
// time. The '>' must lie within these characters, which leaves at most 127 for the tag itself.
constexpr std::size_t kMaxTagLength = 128;

// Folds ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through unchanged
// whatever the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The length check stops a single quote character from counting as both the opening and the
    // closing one. Spaces inside the quotes are kept.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = Lower(c);
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr std::array<NamedColor, 21> kNamedColors{{
    {"red", 0xFF0000},     {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},
    {"black", 0x000000},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},  {"purple", 0x800080}, {"grey", 0x808080},   {"gray", 0x808080},
    {"brown", 0xA52A2A},   {"lime", 0x00FF00},   {"navy", 0x000080},   {"teal", 0x008080},
    {"olive", 0x808000},   {"maroon", 0x800000}, {"silver", 0xC0C0C0}, {"aqua", 0x00FFFF},
    {"fuchsia", 0xFF00FF},
}};

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be a number, so "12px" is refused. Writing the test as !(value > 0)
    // also refuses NaN, and the upper limit refuses infinity.
    if (ec != std::errc() || end != s.data() + s.size() || !(value > 0.f) || value > 10000.f) {
        return std::nullopt;
    }
    return value;
}

class Parser {
public:
    Parser(const TextStyle& base, StyledText& out) : _base(base), _out(out) {}

    void PushChar(char32_t cp) {
        const TextStyle style = Current();
        // Runs of characters mostly share a style, so the last index is compared first and the
        // table is searched only on a change.
        if (_out.styles.empty() || !(_out.styles[_lastStyle] == style)) {
            _lastStyle = FindOrAddStyle(style);
        }
        _out.chars.push_back(StyledChar{cp, static_cast<std::uint16_t>(_lastStyle)});
    }

    // Applies the tag between the brackets; false when it is not one we know (shown as text then).
    bool ApplyTag(std::string_view tag) {
        if (EqualsNoCase(tag, "b")) {
            // A counter rather than a flag, so in <b>x<b>y</b>z</b> the z is still bold.
            ++_bold;
            return true;
        }
        if (EqualsNoCase(tag, "/b")) {
            if (_bold == 0) {
                return false;
            }
            --_bold;
            return true;
        }
        if (EqualsNoCase(tag, "br") || EqualsNoCase(tag, "br/") || EqualsNoCase(tag, "br /")) {
            PushChar('\n');
            return true;
        }
        if (StartsWithNoCase(tag, "color=")) {
            const auto color = RichText::ParseColor(Unquote(tag.substr(6)));
            // A refused colour pushes nothing, so a later </color> closes an outer colour or, with
            // none open, is shown as text.
            if (!color) {
                return false;
            }
            _out.colorStack.push_back(*color);
            return true;
        }
        if (EqualsNoCase(tag, "/color")) {
            return PopIfOpen(_out.colorStack);
        }
        if (StartsWithNoCase(tag, "size=")) {
            auto value = Unquote(tag.substr(5));
            const bool percent = !value.empty() && value.back() == '%';
            if (percent) {
                value.remove_suffix(1);
            }
            const auto number = ParseNumber(value);
            if (!number) {
                return false;
            }
            // A percentage refers to the base size and not to the enclosing tag: with a base of
            // 20, <size=50%> inside <size=40> gives 10.
            _out.sizeStack.push_back(percent ? _base.size * *number / 100.f : *number);
            return true;
        }
        if (EqualsNoCase(tag, "/size")) {
            return PopIfOpen(_out.sizeStack);
        }
        if (StartsWithNoCase(tag, "link=")) {
            const auto id = Unquote(tag.substr(5));
            if (id.empty()) {
                return false;
            }
            // Every opening tag adds an entry, so two links with the same id still get different
            // indices.
            _out.links.emplace_back(id);
            _out.linkStack.push_back(static_cast<int>(_out.links.size()) - 1);
            return true;
        }
        if (EqualsNoCase(tag, "/link")) {
            return PopIfOpen(_out.linkStack);
        }
        return false;
    }

private:
    template <class T> static bool PopIfOpen(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    // Rebuilds the style from the base and the top of each stack. The stacks are independent, so
    // tags may overlap: in <b><color=red>x</b>y the y is red but no longer bold.
    TextStyle Current() const {
        TextStyle s = _base;
        if (!_out.colorStack.empty()) {
            s.color = _out.colorStack.back();
            s.customColor = true;
        }
        if (!_out.sizeStack.empty()) {
            s.size = _out.sizeStack.back();
        }
        if (_bold > 0) {
            s.weight = FontWeight::Bold;
        }
        if (!_out.linkStack.empty()) {
            s.link = _out.linkStack.back();
        }
        return s;
    }

    std::size_t FindOrAddStyle(const TextStyle& style) {
        for (std::size_t i = 0; i < _out.styles.size(); ++i) {
            if (_out.styles[i] == style) {
                return i;
            }
        }
        // More distinct styles than an index holds: keep using the last one.
        if (_out.styles.size() >= 0xFFFF) {
            // Indices are stored in 16 bits. The table stops at 65535 entries, so the highest
            // index is 65534 and the cast in PushChar cannot wrap.
            return _out.styles.size() - 1;
        }
        _out.styles.push_back(style);
        return _out.styles.size() - 1;
    }

    const TextStyle& _base;
    StyledText& _out;
    int _bold = 0;
    std::size_t _lastStyle = 0;
};
} // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Starting from ones leaves alpha opaque when only six digits are given. "#FF8000" becomes
        // 1, about 0.502, 0 and 1.
        glm::vec4 color(1.f);
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            color[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return color;
    }
    for (const auto& named : kNamedColors) {
        if (EqualsNoCase(value, named.name)) {
            // The table packs red in the high byte: orange, 0xFFA500, splits into 255, 165 and 0.
            return glm::vec4(static_cast<float>((named.rgb >> 16) & 0xFF) / 255.f,
                             static_cast<float>((named.rgb >> 8) & 0xFF) / 255.f,
                             static_cast<float>(named.rgb & 0xFF) / 255.f, 1.f);
        }
    }
    return std::nullopt;
}

void RichText::Parse(std::string_view text, const TextStyle& base, bool markup, StyledText& out) {
    out.Clear();
    Parser parser(base, out);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (markup && text[pos] == '<') {
            const auto window = text.substr(pos + 1, kMaxTagLength);
            const auto close = window.find('>');
            const auto nextOpen = window.find('<');
            // Another '<' before the '>' means this one opens no tag. In "a < b <b>c" the first
            // bracket is shown as text and the second still starts bold.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                parser.ApplyTag(window.substr(0, close))) {
                // close counts from the character after '<', so both brackets are added: for "<b>"
                // it is 1 and the position moves by 3.
                pos += close + 2;
                continue;
            }
        }
        const char32_t cp = Utf8::Decode(text, pos);
        // Dropping the carriage return makes a "\r\n" pair a single line break.
        if (cp == '\r') {
            continue;
        }
        parser.PushChar(cp == '\t' ? U' ' : cp);
    }
}

} // namespace stopgo::platform
