/*
 * Stores the text and look of a 3D text block and bumps a version number so that cached glyphs can
 * be told to be out of date. SetText checks the whole string first and takes a slower repairing
 * pass only when a bad sequence turns up. The other setters bump the version even when the value
 * is unchanged.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/Log.h"
#include "platform/render/RenderRegistry.h"

namespace stopgo::platform {

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is malformed (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t ValidSequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length; a lower result is an overlong form.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte with no lead before it, or a byte from 0xF8 up, cannot start a
        // sequence.
        return 0;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}
} // namespace

void TextMesh::SetText(std::string_view text) {
    bool valid = true;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidSequenceLength(text, i);
        if (n == 0) {
            valid = false;
            break;
        }
        i += n;
    }
    if (valid) {
        // Setting the same text again leaves the version alone, so it causes no glyph rebuild.
        if (_text != text) {
            _text.assign(text);
            ++_version;
        }
        return;
    }
    Log::Error("[TextMesh] text is not valid UTF-8 on " + Name() + "; bad bytes replaced");
    std::string cleaned;
    cleaned.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidSequenceLength(text, i);
        if (n == 0) {
            cleaned += "\xEF\xBF\xBD";
            // Skips one byte only, so a good character right after a bad one survives: E2 82 41
            // becomes two replacement characters and then A.
            ++i;
        } else {
            cleaned.append(text.substr(i, n));
            i += n;
        }
    }
    _text = std::move(cleaned);
    ++_version;
}

void TextMesh::SetFontSize(int size) {
    _fontSize = size < 0 ? 0 : size;
    ++_version;
}

void TextMesh::SetCharacterSize(float size) {
    _characterSize = size;
    ++_version;
}

void TextMesh::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    ++_version;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    _anchor = anchor;
    ++_version;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
    ++_version;
}

void TextMesh::SetColor(glm::vec4 color) {
    _color = color;
    ++_version;
}

void TextMesh::SetBold(bool bold) {
    _bold = bold;
    ++_version;
}

float TextMesh::LineHeight() const {
    const int size = _fontSize > 0 ? _fontSize : kReferenceFontSize;
    // A font size of 26 with a character size of 1 gives a height of 2.
    return _characterSize * static_cast<float>(size) / static_cast<float>(kReferenceFontSize);
}

void TextMesh::OnEnable() {
    RenderRegistry::Add(*this);
}
void TextMesh::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
