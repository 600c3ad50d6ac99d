/*
 * Lays a text out into glyph quads, link rectangles and a block size, or measures the size alone.
 * Parse fills _styled, PrepareStyles sets the scales for one size, BreakLines cuts the characters
 * into measured lines, FitToRect drops or shortens lines and Emit places the glyphs. The steps
 * must run in this order, as they hand results on through _styled, _shaped, _k, _styleScale and
 * _lines. Best fit repeats only the scaling and breaking for each trial size. Positions have y
 * growing upward from the bottom of the rect.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/RichText.h"
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
// Slack for rounding, so a line that exactly fills the rect is not wrapped or cut.
constexpr float kEpsilon = 0.01f;
constexpr char32_t kEllipsis = 0x2026;

// A zero-width space marks where a line may break in scripts written without spaces (Thai).
bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == 0x200B;
}
} // namespace

void TextLayout::Parse(std::string_view text, const TextSettings& settings, const FontAtlas& atlas) {
    TextStyle base;
    base.color = settings.color;
    base.size = settings.fontSize;
    base.weight = settings.weight;
    RichText::Parse(text, base, settings.richText, _styled);
    // Shaping works on the styled characters, so it follows the parse, and every index used from
    // here on refers to the list it leaves.
    _shaped = TextShaper::Shape(_styled, atlas);
}

float TextLayout::CharScale(const FontAtlas& atlas, std::size_t i) const {
    const auto& c = _styled.chars[i];
    // A shaped glyph may come from a fallback face whose em differs from the style's face, so its
    // scale is taken from its own face. The prepared scale serves unshaped characters only.
    if (c.glyph < 0) {
        return _styleScale[c.style];
    }
    return atlas.FaceById(c.face).EmScale(_styled.styles[c.style].size * _k);
}

// k multiplies every style, so explicit sizes keep their proportion to the base: a trial size of
// 30 for a base of 20 gives 1.5, and a <size=40> run becomes 60.
void TextLayout::PrepareStyles(const FontAtlas& atlas, float k) {
    _k = k;
    _styleScale.resize(_styled.styles.size());
    for (std::size_t s = 0; s < _styled.styles.size(); ++s) {
        const auto& style = _styled.styles[s];
        _styleScale[s] = atlas.Face(style.weight).EmScale(style.size * k);
    }
}

float TextLayout::Advance(const FontAtlas& atlas, std::size_t i) const {
    const auto& c = _styled.chars[i];
    if (c.glyph >= 0) {
        return c.advance * CharScale(atlas, i);
    }
    return atlas.Face(_styled.styles[c.style].weight).Advance(c.cp) * _styleScale[c.style];
}

// Reads the character before i, so i must be at least 1; the callers skip the first character of a
// line. Characters of different styles are not kerned, as their faces or sizes may differ.
float TextLayout::Kern(const FontAtlas& atlas, std::size_t i) const {
    const auto& a = _styled.chars[i - 1];
    const auto& b = _styled.chars[i];
    // Shaped advances already hold the kerning.
    if (a.style != b.style || a.glyph >= 0 || b.glyph >= 0) {
        return 0.f;
    }
    return atlas.Face(_styled.styles[b.style].weight).Kerning(a.cp, b.cp) * _styleScale[b.style];
}

// Needs at least one character in the text, since the last index is computed as size minus one.
void TextLayout::MeasureLine(const FontAtlas& atlas, Line& line) const {
    // An empty line takes the metrics of the break that made it (or the text's last character).
    std::size_t metricsFrom = line.begin;
    // For "a\n" the second line begins at 2, past the end, and so takes its height from the
    // newline at index 1.
    if (metricsFrom >= _styled.chars.size()) {
        metricsFrom = _styled.chars.size() - 1;
    }
    line.ascent = 0.f;
    line.height = 0.f;
    // For an empty line this makes the loop visit exactly one character; for any other line it is
    // just the line's end.
    const std::size_t to = std::max(line.end, metricsFrom + 1);
    for (std::size_t i = line.end > line.begin ? line.begin : metricsFrom; i < to; ++i) {
        const auto& c = _styled.chars[i];
        const auto& face = c.glyph >= 0 ? atlas.FaceById(c.face) : atlas.Face(_styled.styles[c.style].weight);
        const float scale = CharScale(atlas, i);
        line.ascent = std::max(line.ascent, face.Ascent() * scale);
        // Descent is negative, so subtracting it adds to the height: 1900 and -500 with no gap
        // give 2400 font units.
        line.height = std::max(line.height, (face.Ascent() - face.Descent() + face.LineGap()) * scale);
    }
    float pen = 0.f;
    float width = 0.f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (i > line.begin) {
            pen += Kern(atlas, i);
        }
        pen += Advance(atlas, i);
        if (!IsSpace(_styled.chars[i].cp)) {
            width = pen; // trailing spaces do not count
        }
    }
    line.width = width;
}

// Splits at newlines and, when wrapWidth is above zero, also where a line would grow too wide.
// Lines are index ranges, and the newline or space broken at belongs to neither neighbour.
void TextLayout::BreakLines(const FontAtlas& atlas, float wrapWidth) {
    _lines.clear();
    const std::size_t n = _styled.chars.size();
    if (n == 0) {
        return;
    }
    std::size_t begin = 0;
    // The bound includes n so that a text ending in a newline gets a last, empty line. Reaching
    // the end of the text sets next to n + 1, which ends the loop.
    while (begin <= n) {
        float pen = 0.f;
        std::size_t lastSpace = begin;
        std::size_t end = n;
        std::size_t next = n + 1;
        for (std::size_t i = begin; i < n; ++i) {
            const char32_t cp = _styled.chars[i].cp;
            if (cp == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            const float advance = Advance(atlas, i) + (i > begin ? Kern(atlas, i) : 0.f);
            // Spaces may run past the edge without causing a break. Requiring i > begin gives
            // every line at least one character, without which a glyph wider than the rect would
            // loop forever.
            if (wrapWidth > 0.f && !IsSpace(cp) && i > begin && pen + advance > wrapWidth + kEpsilon) {
                // lastSpace still equal to begin means there is no space to break at. For "ab cd"
                // with room for four characters, the overflow comes at 4 and the space is at 2, so
                // the line is 0 to 2 and the next starts at 3.
                if (lastSpace > begin) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    // Inside a word: never between the glyphs of one cluster (a base and its marks).
                    std::size_t at = i;
                    // Stopping at begin + 1 keeps the line from becoming empty, so a cluster wider
                    // than the rect is split.
                    while (at > begin + 1 && !_styled.chars[at].clusterStart) {
                        --at;
                    }
                    end = at;
                    next = at;
                }
                break;
            }
            if (IsSpace(cp)) {
                lastSpace = i;
            }
            pen += advance;
        }
        Line line;
        line.begin = begin;
        line.end = end;
        MeasureLine(atlas, line);
        _lines.push_back(line);
        begin = next;
    }
}

float TextLayout::BlockHeight(std::size_t lineCount, float lineSpacing) const {
    float h = 0.f;
    for (std::size_t i = 0; i < lineCount; ++i) {
        // Line spacing applies between lines and not below the last: two lines of height 10 at
        // spacing 1.5 make 25.
        h += i + 1 < lineCount ? _lines[i].height * lineSpacing : _lines[i].height;
    }
    return h;
}

float TextLayout::MaxLineWidth(std::size_t lineCount) const {
    float w = 0.f;
    for (std::size_t i = 0; i < lineCount; ++i) {
        w = std::max(w, _lines[i].width);
    }
    return w;
}

// Lays the text out at a trial size and leaves those scales and lines in the members, so the
// caller must prepare and break again for the size it chooses. With wrapping on, a word broken in
// the middle still counts as fitting.
bool TextLayout::Fits(const FontAtlas& atlas, const TextSettings& settings, float size) {
    PrepareStyles(atlas, size / settings.fontSize);
    BreakLines(atlas, settings.wrap ? settings.rectSize.x : 0.f);
    return MaxLineWidth(_lines.size()) <= settings.rectSize.x + kEpsilon &&
           BlockHeight(_lines.size(), settings.lineSpacing) <= settings.rectSize.y + kEpsilon;
}

void TextLayout::CutLine(const FontAtlas& atlas, Line& line, float maxWidth, bool ellipsis) const {
    float ellipsisWidth = 0.f;
    if (ellipsis) {
        const std::size_t from =
            line.end > line.begin ? line.end - 1 : std::min(line.begin, _styled.chars.size() - 1);
        const auto style = _styled.chars[from].style;
        ellipsisWidth = atlas.Face(_styled.styles[style].weight).Advance(kEllipsis) * _styleScale[style];
    }
    float pen = 0.f;
    std::size_t end = line.begin;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const float advance = Advance(atlas, i) + (i > line.begin ? Kern(atlas, i) : 0.f);
        // Room for the ellipsis is held back from the start: with a width of 50, characters of 10
        // and an ellipsis of 8, four characters stay. If not even the first fits, the line is left
        // empty.
        if (pen + advance + ellipsisWidth > maxWidth + kEpsilon) {
            break;
        }
        pen += advance;
        end = i + 1;
    }
    // Drops blanks at the cut so the ellipsis follows the last word directly.
    while (end > line.begin && IsSpace(_styled.chars[end - 1].cp)) {
        --end;
    }
    line.end = end;
    MeasureLine(atlas, line);
    line.ellipsis = ellipsis;
    if (ellipsis) {
        // Added after MeasureLine, which overwrites the width with that of the remaining
        // characters.
        line.width += ellipsisWidth;
    }
}

void TextLayout::FitToRect(const FontAtlas& atlas, const TextSettings& settings, std::size_t& visible,
                           bool& truncated) {
    visible = _lines.size();
    truncated = false;
    if (settings.overflow == TextOverflow::Overflow) {
        return;
    }
    const bool ellipsis = settings.overflow == TextOverflow::Ellipsis;
    // Whole lines that fit under one another.
    visible = 0;
    float h = 0.f;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // The spacing of the previous line is added once another follows it, so h equals
        // BlockHeight of the lines so far. Two lines of 20 at spacing 1.2 reach 44, so a rect 40
        // high shows one. A first line that is too tall leaves none visible.
        h += (i > 0 ? _lines[i - 1].height * (settings.lineSpacing - 1.f) : 0.f) + _lines[i].height;
        if (h > settings.rectSize.y + kEpsilon) {
            break;
        }
        visible = i + 1;
    }
    truncated = visible < _lines.size();
    for (std::size_t i = 0; i < visible; ++i) {
        Line& line = _lines[i];
        const bool tooWide = line.width > settings.rectSize.x + kEpsilon;
        const bool lastCut = truncated && i + 1 == visible;
        // The last visible line gets an ellipsis even if it is narrow enough, to show that lines
        // below it were dropped.
        if (tooWide || (lastCut && ellipsis)) {
            truncated |= tooWide;
            CutLine(atlas, line, settings.rectSize.x, ellipsis);
        }
    }
}

void TextLayout::Emit(const TextSettings& settings, FontAtlas& atlas, float pixelsPerUnit,
                      std::size_t visible, TextLayoutResult& out) {
    const float blockHeight = BlockHeight(visible, settings.lineSpacing);
    const glm::vec2 rect = settings.rectSize;
    const float hFraction = HorizontalFraction(settings.alignment);
    // The top edge of the first line: in a rect 100 high, a block of 40 starts at 100 for upper,
    // 70 for middle and 40 for lower alignment.
    float top = rect.y - (rect.y - blockHeight) * VerticalFractionFromTop(settings.alignment);

    auto emitGlyph = [&](char32_t cp, std::uint16_t styleIndex, float pen, float baseline,
                         const StyledChar* shaped) {
        const auto& style = _styled.styles[styleIndex];
        const float size = style.size * _k;
        const int bake = FontAtlas::BakeSize(size * pixelsPerUnit);
        const BakedGlyph& g = shaped ? atlas.GlyphByIndex(shaped->face, shaped->glyph, bake)
                                     : atlas.Glyph(style.weight, cp, bake);
        if (g.empty) {
            return;
        }
        // Converts the bitmap's pixel offsets to layout units. A glyph of size 200 baked at 128
        // pixels gets 1.5625, which is how large text is drawn from smaller bitmaps.
        const float unitsPerPixel = size / static_cast<float>(bake);
        glm::vec2 origin(pen, baseline);
        if (shaped) {
            // The shaper's offsets are in font units of the glyph's own face, so they need that
            // face's scale and not the style's.
            origin += shaped->offset * atlas.FaceById(shaped->face).EmScale(size);
        }
        TextGlyphQuad q;
        q.min = origin + g.offsetMin * unitsPerPixel;
        q.max = origin + g.offsetMax * unitsPerPixel;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.color = style.color;
        q.customColor = style.customColor;
        q.page = g.page;
        out.quads.push_back(q);
    };

    for (std::size_t l = 0; l < visible; ++l) {
        const Line& line = _lines[l];
        const float baseline = top - line.ascent;
        const float lineBottom = top - line.height;
        // The free width is shared out by alignment: a line of 60 centred in 100 starts at 20. A
        // line wider than the rect gives a negative start and spills over both sides when centred.
        float pen = (rect.x - line.width) * hFraction;
        int openLink = -1;
        float linkStart = 0.f;
        std::size_t lineEnd = line.end;
        if (_shaped) {
            // Trailing blanks stay out of the line, wherever its direction would put them.
            while (lineEnd > line.begin && IsSpace(_styled.chars[lineEnd - 1].cp)) {
                --lineEnd;
            }
            TextShaper::VisualOrder(_styled, line.begin, lineEnd, _order);
        }
        const std::size_t count = _shaped ? _order.size() : line.end - line.begin;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = _shaped ? _order[k] : line.begin + k;
            const auto& c = _styled.chars[i];
            // Shaped glyphs carry their kerning in their advances (and come in drawing order).
            if (k > 0 && !_shaped) {
                pen += Kern(atlas, i);
            }
            const int link = _styled.styles[c.style].link;
            // A link's rectangle ends where the next drawn character has another link. The state
            // restarts with each line, so a wrapped link gets a rectangle per line, as it does for
            // separate stretches in visual order.
            if (link != openLink) {
                if (openLink >= 0) {
                    out.linkRects.push_back({openLink, {linkStart, lineBottom}, {pen, top}});
                }
                openLink = link;
                linkStart = pen;
            }
            // Blanks draw nothing but still move the pen, so a link's rectangle spans the spaces
            // between its words.
            if (!IsSpace(c.cp)) {
                emitGlyph(c.cp, c.style, pen, baseline, c.glyph >= 0 ? &c : nullptr);
            }
            pen += Advance(atlas, i);
        }
        if (openLink >= 0) {
            out.linkRects.push_back({openLink, {linkStart, lineBottom}, {pen, top}});
        }
        // Drawn once the link rectangle is closed, so the ellipsis is not part of the link.
        if (line.ellipsis) {
            const std::size_t from =
                line.end > line.begin ? line.end - 1 : std::min(line.begin, _styled.chars.size() - 1);
            emitGlyph(kEllipsis, _styled.chars[from].style, pen, baseline, nullptr);
        }
        top -= line.height * settings.lineSpacing;
    }
    out.size = glm::vec2(MaxLineWidth(visible), blockHeight);
    out.lineCount = static_cast<int>(visible);
}

void TextLayout::Build(std::string_view text, const TextSettings& settings, FontAtlas& atlas,
                       float pixelsPerUnit, TextLayoutResult& out) {
    out.Clear();
    // Stored with the result because clearing the atlas voids the texture coordinates in the
    // quads; a different generation later means the text must be built again.
    out.atlasGeneration = atlas.Generation();
    Parse(text, settings, atlas);
    out.links.assign(_styled.links.begin(), _styled.links.end());
    float size = settings.fontSize;
    if (settings.bestFit && settings.fontSize > 0.f) {
        // The largest whole size that fits; the smallest when none does.
        int lo = static_cast<int>(std::ceil(std::max(1.f, settings.minSize)));
        int hi = static_cast<int>(std::floor(std::max(settings.minSize, settings.maxSize)));
        int best = lo;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. Between
        // 10 and 40 it tries 25 first, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Fits(atlas, settings, static_cast<float>(mid))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    out.fontSize = size;
    // Without a positive font size the division below has no meaning, and the line code needs at
    // least one character. The result then keeps its links and font size but has no quads.
    if (!(settings.fontSize > 0.f) || _styled.chars.empty()) {
        return;
    }
    // Needed even after best fit, whose last trial may have been a size that did not fit.
    PrepareStyles(atlas, size / settings.fontSize);
    BreakLines(atlas, settings.wrap ? settings.rectSize.x : 0.f);
    std::size_t visible = 0;
    FitToRect(atlas, settings, visible, out.truncated);
    Emit(settings, atlas, pixelsPerUnit, visible, out);
}

// Uses the metrics only and bakes no glyphs, so a const atlas is enough. It measures at the set
// font size, leaving best fit and overflow aside, and overwrites the same members that Build works
// in.
glm::vec2 TextLayout::Measure(std::string_view text, const TextSettings& settings, const FontAtlas& atlas,
                              float wrapWidth) {
    Parse(text, settings, atlas);
    if (!(settings.fontSize > 0.f) || _styled.chars.empty()) {
        return glm::vec2(0.f);
    }
    PrepareStyles(atlas, 1.f);
    BreakLines(atlas, settings.wrap ? wrapWidth : 0.f);
    return glm::vec2(MaxLineWidth(_lines.size()), BlockHeight(_lines.size(), settings.lineSpacing));
}

} // namespace stopgo::platform
