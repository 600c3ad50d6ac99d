/*
 * Wraps one TrueType face held in memory and answers questions about it in glyph indices, font
 * units and coverage bitmaps. Load checks the table directory, lets stb_truetype parse the bytes
 * and picks the fallback glyph. Queries by code point go through the cache in Lookup, while
 * queries by glyph index ask stb_truetype directly. ShaperFont builds a HarfBuzz font over the
 * same bytes on first use, so both libraries depend on _bytes staying unchanged until the next
 * Load.
 */
#include "platform/text/FontFace.h"

#include "platform/core/Log.h"

#include <hb.h>
#include <stb_truetype.h>

#include <cstring>

namespace stopgo::platform {

namespace {
// TrueType numbers are big-endian, so the bytes 00 01 00 00 read as 0x00010000 on any host. The
// caller must have checked that four bytes exist at this offset.
std::uint32_t ReadU32(const std::string& b, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t ReadU16(const std::string& b, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// stb_truetype trusts the table directory, so a cut or garbled file is refused before it reads it.
bool TableDirectoryInBounds(const std::string& bytes) {
    if (bytes.size() < 12) {
        return false;
    }
    const std::uint32_t version = ReadU32(bytes, 0);
    if (version != 0x00010000u && version != 0x74727565u && version != 0x4F54544Fu) { // 1.0, true, OTTO
        return false;
    }
    const std::size_t tables = ReadU16(bytes, 4);
    // The header takes 12 bytes and each table record 16, so ten tables need at least 172 bytes.
    // This also keeps the record reads in the loop below inside the buffer.
    if (tables == 0 || 12 + tables * 16 > bytes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + i * 16;
        // Held in 64 bits so the sum cannot wrap: 0xFFFFFFF0 + 0x20 would come out as 0x10 in 32
        // bits and pass the check.
        const std::uint64_t offset = ReadU32(bytes, record + 8);
        const std::uint64_t length = ReadU32(bytes, record + 12);
        if (offset + length > bytes.size()) {
            return false;
        }
    }
    return true;
}
} // namespace

FontFace::FontFace() = default;
FontFace::~FontFace() {
    // The destructor body runs before the members go, so the bytes HarfBuzz points into are still
    // there.
    if (_shaperFont) {
        hb_font_destroy(_shaperFont);
    }
}

bool FontFace::Load(std::string bytes, std::string_view name) {
    _name = std::string(name);
    // The old shaper font reads the old bytes, so it has to go before _bytes is replaced.
    if (_shaperFont) {
        hb_font_destroy(_shaperFont);
        _shaperFont = nullptr;
    }
    _info.reset();
    _metrics.clear();
    _bytes = std::move(bytes);
    if (!TableDirectoryInBounds(_bytes)) {
        Log::Error("[Font] \"" + _name + "\" is not a TrueType font (bad header or table directory)");
        _bytes.clear();
        return false;
    }
    auto info = std::make_unique<stbtt_fontinfo>();
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes.data());
    if (stbtt_InitFont(info.get(), data, 0) == 0) {
        Log::Error("[Font] \"" + _name + "\" is missing tables a font needs");
        _bytes.clear();
        return false;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent);
    _descent = static_cast<float>(descent);
    _lineGap = static_cast<float>(lineGap);
    _info = std::move(info);
    // stb_truetype returns 0 for a character the font lacks, which is what lets '?' be tried next.
    _fallbackGlyph = stbtt_FindGlyphIndex(_info.get(), 0xFFFD);
    if (_fallbackGlyph == 0) {
        _fallbackGlyph = stbtt_FindGlyphIndex(_info.get(), '?');
    }
    return true;
}

float FontFace::EmScale(float size) const {
    return _info ? stbtt_ScaleForMappingEmToPixels(_info.get(), size) : 0.f;
}

// Finds glyph and advance once per code point and keeps them. The returned reference survives
// later insertions, since unordered_map does not move its elements, but not a Load, which clears
// the map.
const FontFace::Metrics& FontFace::Lookup(char32_t cp) const {
    if (auto it = _metrics.find(cp); it != _metrics.end()) {
        return it->second;
    }
    Metrics m{0, 0.f};
    if (_info) {
        m.glyph = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(cp));
        // Code point 0 keeps glyph 0 instead of taking the fallback glyph.
        if (m.glyph == 0 && cp != 0) {
            m.glyph = _fallbackGlyph;
        }
        int advance = 0;
        int lsb = 0;
        stbtt_GetGlyphHMetrics(_info.get(), m.glyph, &advance, &lsb);
        m.advance = static_cast<float>(advance);
    }
    return _metrics.emplace(cp, m).first->second;
}

int FontFace::GlyphIndex(char32_t cp) const {
    return Lookup(cp).glyph;
}

float FontFace::Advance(char32_t cp) const {
    return Lookup(cp).advance;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (!_info) {
        return 0.f;
    }
    return static_cast<float>(
        stbtt_GetGlyphKernAdvance(_info.get(), Lookup(left).glyph, Lookup(right).glyph));
}

glm::ivec4 FontFace::BitmapBox(char32_t cp, float scale) const {
    return GlyphBitmapBox(Lookup(cp).glyph, scale);
}

void FontFace::Rasterize(char32_t cp, float scale, std::uint8_t* out, int w, int h, int stride) const {
    RasterizeGlyph(Lookup(cp).glyph, scale, out, w, h, stride);
}

bool FontFace::HasGlyph(char32_t cp) const {
    // Lookup cannot answer this, because it replaces a missing glyph with the fallback and the
    // character would seem present.
    return _info && stbtt_FindGlyphIndex(_info.get(), static_cast<int>(cp)) != 0;
}

float FontFace::GlyphAdvance(int glyph) const {
    if (!_info) {
        return 0.f;
    }
    int advance = 0;
    int lsb = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, &lsb);
    return static_cast<float>(advance);
}

glm::ivec4 FontFace::GlyphBitmapBox(int glyph, float scale) const {
    glm::ivec4 box(0);
    if (_info) {
        stbtt_GetGlyphBitmapBox(_info.get(), glyph, scale, scale, &box.x, &box.y, &box.z, &box.w);
    }
    return box;
}

void FontFace::RasterizeGlyph(int glyph, float scale, std::uint8_t* out, int w, int h, int stride) const {
    if (_info && w > 0 && h > 0) {
        stbtt_MakeGlyphBitmap(_info.get(), out, w, h, stride, scale, scale, glyph);
    }
}

hb_font_t* FontFace::ShaperFont() const {
    if (!_info) {
        return nullptr;
    }
    if (!_shaperFont) {
        // The blob reads the bytes this face keeps for its lifetime.
        hb_blob_t* blob = hb_blob_create(_bytes.data(), static_cast<unsigned int>(_bytes.size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        _shaperFont = hb_font_create(face);
        const int upem = static_cast<int>(hb_face_get_upem(face));
        // With the scale equal to the units per em, HarfBuzz positions come out in font units, the
        // same units as GlyphAdvance.
        hb_font_set_scale(_shaperFont, upem, upem);
        // The font holds its own reference to the face, and the face to the blob, so a single
        // hb_font_destroy later releases all three.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return _shaperFont;
}

} // namespace stopgo::platform
