/*
 * Turns JSON text into a value and back under one nesting limit. Reading scans the raw text for
 * depth first and calls the parser only when the text is within the limit. Writing walks the value
 * recursively and appends to a single string, with numbers and strings handled by their own
 * helpers. A value past the limit becomes null and sets a flag that travels through the recursion,
 * so Write logs one error however many parts were cut.
 */
#include "platform/json/JsonText.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace stopgo::platform {

namespace {
constexpr int kMaxDepth = JsonText::kMaxDepth;

// Picks the to_chars overload by the stored kind, unsigned before signed because is_number_integer
// covers both. Integers share the append at the end; floats return early, as they may need a
// suffix.
void AppendNumber(std::string& out, const Json& value) {
    // Large enough for any result here: a 64-bit integer takes at most 20 characters and a
    // shortest double 24, so the to_chars error code is not examined.
    char buffer[32];
    std::to_chars_result result{};
    if (value.is_number_unsigned()) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>());
    } else {
        const double d = value.get<double>();
        // JSON has no notation for infinity or NaN.
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        result = std::to_chars(buffer, buffer + sizeof buffer, d);
        const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
        out += text;
        // 2.0 comes out of to_chars as "2" and needs the suffix; "0.5" and "1e+30" already read as
        // floating numbers.
        if (text.find_first_of(".e") == std::string_view::npos) {
            out += ".0"; // keeps it a floating number for the next reader
        }
        return;
    }
    out.append(buffer, result.ptr);
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // The lead byte fixes the length and, for some leads, a narrower range for the second byte.
    // 0x80 to 0xC1 are continuation bytes or overlong leads and fall through to 0. Example: E2 82
    // AC has length 3, and both 82 and AC lie in 80..BF, so the result is 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length test must come first: it keeps byte(i + 1) from reading past the end of a cut-off
    // sequence.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            // Skips one byte only, so a valid character right after a bad byte survives: FF
            // followed by "a" gives the escape and then "a".
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

// The outermost value has depth 0 and each array or object adds one for its elements. Writing null
// in place of a value that is too deep keeps the surrounding commas and brackets well formed.
void AppendValue(std::string& out, const Json& value, int depth, bool& tooDeep) {
    if (depth > kMaxDepth) {
        tooDeep = true;
        out += "null";
        return;
    }
    switch (value.type()) {
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: AppendNumber(out, value); break;
    case Json::value_t::string: AppendString(out, value.get_ref<const std::string&>()); break;
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendValue(out, element, depth + 1, tooDeep);
        }
        out += ']';
        break;
    }
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendString(out, key);
            out += ':';
            AppendValue(out, element, depth + 1, tooDeep);
        }
        out += '}';
        break;
    }
    default: out += "null"; break; // null, binary, discarded
    }
}

// The deepest array or object nesting in text, counted outside strings, stopping once past limit.
// Checked before parsing: building, copying and freeing a value recurse once per level, so a
// hostile document must never become one.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still taken as text.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if (c == ']' || c == '}') {
            // A stray closer can take the depth below zero; that does no harm, since the parser
            // then rejects the text.
            --depth;
        }
    }
    return deepest;
}
} // namespace

std::optional<Json> JsonText::Parse(std::string_view text) {
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        return std::nullopt;
    }
    // The null argument means no callback and false turns exceptions off, so a syntax error comes
    // back as a discarded value.
    Json value = Json::parse(text.data(), text.data() + text.size(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

std::string JsonText::Write(const Json& value) {
    std::string out;
    bool tooDeep = false;
    AppendValue(out, value, 0, tooDeep);
    if (tooDeep) {
        // The number is spelled out in the message and must follow kMaxDepth if that changes.
        Log::Error("[Json] value nested deeper than 256 levels; the deeper parts were written as null");
    }
    return out;
}

} // namespace stopgo::platform
