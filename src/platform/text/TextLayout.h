#pragma once

#include "platform/text/FontAtlas.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextLayoutResult.h"
#include "platform/text/TextSettings.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// Lays a (rich) text out in a rect: line breaks at spaces (inside a word when one word is wider than
// the rect), alignment, line spacing, best fit, truncation and ellipsis, kerning, mixed sizes and
// faces. Keeps its working storage between calls, so laying the same kind of text out again does
// not allocate.
class TextLayout {
public:
    // Lays text out in settings.rectSize; glyphs are baked into atlas at their on-screen pixel size
    // (layout size x pixelsPerUnit).
    void Build(std::string_view text, const TextSettings& settings, FontAtlas& atlas, float pixelsPerUnit,
               TextLayoutResult& out);

    // The size the text takes at settings.fontSize, wrapped at wrapWidth when settings.wrap is set and
    // wrapWidth > 0, otherwise unwrapped. Bakes nothing.
    glm::vec2 Measure(std::string_view text, const TextSettings& settings, const FontAtlas& atlas,
                      float wrapWidth);

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0; // exclusive
        float width = 0.f;
        float ascent = 0.f;
        float height = 0.f;
        bool ellipsis = false;
    };

    void Parse(std::string_view text, const TextSettings& settings, const FontAtlas& atlas);
    // Font units to layout units for char i (its face and style at the current size factor).
    float CharScale(const FontAtlas& atlas, std::size_t i) const;
    // Style scales at size factor k (all sizes scale together under best fit).
    void PrepareStyles(const FontAtlas& atlas, float k);
    float Advance(const FontAtlas& atlas, std::size_t i) const;
    float Kern(const FontAtlas& atlas, std::size_t i) const; // between i - 1 and i
    void BreakLines(const FontAtlas& atlas, float wrapWidth);
    void MeasureLine(const FontAtlas& atlas, Line& line) const;
    float BlockHeight(std::size_t lineCount, float lineSpacing) const;
    float MaxLineWidth(std::size_t lineCount) const;
    bool Fits(const FontAtlas& atlas, const TextSettings& settings, float size);
    void FitToRect(const FontAtlas& atlas, const TextSettings& settings, std::size_t& visible,
                   bool& truncated);
    void CutLine(const FontAtlas& atlas, Line& line, float maxWidth, bool ellipsis) const;
    void Emit(const TextSettings& settings, FontAtlas& atlas, float pixelsPerUnit, std::size_t visible,
              TextLayoutResult& out);

    StyledText _styled;
    std::vector<Line> _lines;
    std::vector<float> _styleScale; // font units to layout units, per style
    float _k = 1.f;
    bool _shaped = false;            // the text went through TextShaper
    std::vector<std::size_t> _order; // one line's characters in drawing order
};

} // namespace stopgo::platform
