#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct stbtt_fontinfo;
struct hb_font_t;

namespace stopgo::platform {

// One TrueType face (regular or bold) read with stb_truetype: metrics, kerning and glyph bitmaps.
// Sizes are em heights: a 36-unit font has an em square 36 units tall.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Parses a TrueType file; false, with an error line naming it, for bytes that are not a usable
    // font (the face then stays invalid: no glyphs, zero advances).
    bool Load(std::string bytes, std::string_view name);
    bool IsValid() const { return _info != nullptr; }
    const std::string& Name() const { return _name; }

    // Font units to size units for a font size.
    float EmScale(float size) const;
    // Vertical metrics in font units; descent is negative.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineGap() const { return _lineGap; }

    // The glyph drawn for cp: its own, else U+FFFD, else '?', else 0 (the empty glyph).
    int GlyphIndex(char32_t cp) const;
    // Horizontal advance of cp's glyph in font units.
    float Advance(char32_t cp) const;
    // Kerning adjustment between two code points in font units (kern and GPOS pair tables).
    float Kerning(char32_t left, char32_t right) const;

    // Whether the font has its own glyph for cp (no fallback).
    bool HasGlyph(char32_t cp) const;
    // By glyph index, as a shaper hands glyphs out.
    float GlyphAdvance(int glyph) const;
    glm::ivec4 GlyphBitmapBox(int glyph, float scale) const;
    void RasterizeGlyph(int glyph, float scale, std::uint8_t* out, int w, int h, int stride) const;
    // The face as HarfBuzz reads it (positions in font units), made on first use; null when invalid.
    hb_font_t* ShaperFont() const;

    // The bitmap box of cp at scale (pixels per font unit): x0, y0, x1, y1 with y growing downward
    // from the baseline.
    glm::ivec4 BitmapBox(char32_t cp, float scale) const;
    // Renders cp's coverage into a w x h single-channel area with the given row stride.
    void Rasterize(char32_t cp, float scale, std::uint8_t* out, int w, int h, int stride) const;

private:
    struct Metrics {
        int glyph;
        float advance;
    };
    const Metrics& Lookup(char32_t cp) const;

    std::string _name;
    std::string _bytes; // stb_truetype reads the font from here for the face's lifetime
    std::unique_ptr<stbtt_fontinfo> _info;
    float _ascent = 0.f;
    float _descent = 0.f;
    float _lineGap = 0.f;
    int _fallbackGlyph = 0;
    mutable std::unordered_map<char32_t, Metrics> _metrics;
    mutable hb_font_t* _shaperFont = nullptr;
};

} // namespace stopgo::platform
