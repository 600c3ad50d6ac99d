/*
 * Turns parsed characters into positioned glyphs and puts a line's glyphs into drawing order.
 * Shape splits the text at newlines and passes each paragraph to ShapeParagraph, which finds
 * embedding levels with FriBidi, chooses a face per character, cuts the paragraph into runs and
 * shapes each run with HarfBuzz. The glyphs go back into the text in logical order, with their
 * level stored on them. VisualOrder reads those levels for a range of glyphs, so shaping has to
 * come first.
 */
#include "platform/text/TextShaper.h"

#include "platform/text/FontAtlas.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace stopgo::platform {

namespace {

// Spaces and ASCII punctuation keep the face of the run they stand in.
bool IsNeutral(char32_t cp) {
    // The zero-width space lies outside ASCII, so the range test below would not count it as
    // neutral.
    if (cp == 0x200B) {
        return true;
    }
    return cp < 0x80 && !((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'));
}

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// Appends the glyphs for source[begin, end) to out. Shape passes text.chars as out, which works
// because text is read here only for its styles; source must be a different vector, as it is still
// read while out grows.
void ShapeParagraph(const std::vector<StyledChar>& source, std::size_t begin, std::size_t end,
                    const StyledText& text, const FontAtlas& atlas, std::vector<StyledChar>& out) {
    const std::size_t length = end - begin;
    if (length == 0) {
        return;
    }
    std::vector<FriBidiChar> chars(length);
    for (std::size_t i = 0; i < length; ++i) {
        chars[i] = static_cast<FriBidiChar>(source[begin + i].cp);
    }
    const auto count = static_cast<FriBidiStrIndex>(length);
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length, 0);
    fribidi_get_bidi_types(chars.data(), count, types.data());
    fribidi_get_bracket_types(chars.data(), count, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON; // from the paragraph's first strong character
    // A return of 0 means FriBidi failed; the paragraph is then treated as left-to-right
    // throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    }

    std::vector<int> faces(length);
    for (std::size_t i = 0; i < length; ++i) {
        const StyledChar& c = source[begin + i];
        const FontWeight weight = text.styles[c.style].weight;
        // A neutral offers the previous character's face as its preference, so a space between two
        // words need not split their run. The first character has no predecessor and passes -1.
        const int preferred = i > 0 && IsNeutral(c.cp) ? faces[i - 1] : -1;
        faces[i] = atlas.FaceIdFor(weight, c.cp, preferred);
    }

    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    std::vector<unsigned int> clusters;
    std::size_t runStart = 0;
    while (runStart < length) {
        // A run holds one level, face and style, because the buffer is shaped with one direction
        // and one font and its glyphs take one style. Starting at runStart + 1 means the loop
        // moves on by at least one character.
        std::size_t runEnd = runStart + 1;
        while (runEnd < length && levels[runEnd] == levels[runStart] && faces[runEnd] == faces[runStart] &&
               source[begin + runEnd].style == source[begin + runStart].style) {
            ++runEnd;
        }
        // Odd levels read right to left, even ones left to right.
        const bool rtl = (levels[runStart] & 1) != 0;
        const FontFace& face = atlas.FaceById(faces[runStart]);
        hb_font_t* font = face.ShaperFont();
        hb_buffer_reset(buffer.get());
        // The whole paragraph is the context, so letters join across a change of style.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(chars.data()),
                            static_cast<int>(length), static_cast<unsigned int>(runStart),
                            static_cast<int>(runEnd - runStart));
        hb_buffer_set_direction(buffer.get(), rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Fills in script and language from the run's characters; the direction set above is kept.
        hb_buffer_guess_segment_properties(buffer.get());
        // With no shaper font the buffer still holds the input code points, one entry each, so the
        // loop below takes glyph index and advance from the face and leaves the offset at zero.
        if (font) {
            hb_shape(font, buffer.get(), nullptr, 0);
        }
        unsigned int glyphCount = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &glyphCount);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const std::size_t first = out.size();
        clusters.clear();
        for (unsigned int g = 0; g < glyphCount; ++g) {
            // Cluster values are indices into chars, not into the run, because the full paragraph
            // was added with an item offset. That is why begin, and not begin + runStart, is added
            // below.
            const unsigned int cluster =
                std::min<unsigned int>(infos[g].cluster, static_cast<unsigned int>(length - 1));
            const StyledChar& src = source[begin + cluster];
            StyledChar c;
            c.cp = src.cp;
            c.style = src.style;
            // After hb_shape the codepoint field holds a glyph index, no longer a character.
            c.glyph = font ? static_cast<std::int32_t>(infos[g].codepoint) : face.GlyphIndex(src.cp);
            c.face = static_cast<std::uint8_t>(faces[runStart]);
            c.level = static_cast<std::uint8_t>(levels[runStart]);
            c.advance = font ? static_cast<float>(positions[g].x_advance) : face.Advance(src.cp);
            c.offset = font ? glm::vec2(static_cast<float>(positions[g].x_offset),
                                        static_cast<float>(positions[g].y_offset))
                            : glm::vec2(0.f);
            out.push_back(c);
            clusters.push_back(cluster);
        }
        // HarfBuzz hands a right-to-left run over in drawing order; the text stays logical.
        if (rtl) {
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
            // Reversed along with the glyphs, so that clusters[k] still belongs to out[first + k].
            std::reverse(clusters.begin(), clusters.end());
        }
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            // Glyphs that came from the same characters share a cluster, and only the first of
            // them is marked. Clusters 0, 1, 1, 2 give true, true, false, true.
            out[first + k].clusterStart = k == 0 || clusters[k] != clusters[k - 1];
        }
        runStart = runEnd;
    }
}

} // namespace

bool TextShaper::NeedsShaping(const StyledText& text) {
    return std::any_of(text.chars.begin(), text.chars.end(),
                       [](const StyledChar& c) { return FontAtlas::IsComplexScript(c.cp); });
}

// One character of a complex script sends the whole text through shaping, Latin paragraphs
// included.
bool TextShaper::Shape(StyledText& text, const FontAtlas& atlas) {
    if (!NeedsShaping(text)) {
        return false;
    }
    const std::vector<StyledChar> source = std::move(text.chars);
    text.chars.clear();
    std::size_t begin = 0;
    // For "ab\ncd" the paragraphs are [0, 2) and [3, 5). A text ending in a newline gets one more
    // round with begin equal to the size, which is an empty paragraph and adds nothing.
    while (begin <= source.size()) {
        std::size_t end = begin;
        while (end < source.size() && source[end].cp != '\n') {
            ++end;
        }
        ShapeParagraph(source, begin, end, text, atlas, text.chars);
        if (end < source.size()) {
            // The newline is copied unshaped, so the text keeps its forced line breaks.
            text.chars.push_back(source[end]);
        }
        begin = end + 1;
    }
    return true;
}

void TextShaper::VisualOrder(const StyledText& text, std::size_t first, std::size_t last,
                             std::vector<std::size_t>& order) {
    order.clear();
    int highest = 0;
    // 256 is above the levels Shape stores, so a line without an odd level skips the reordering
    // loop and stays in logical order.
    int lowestOdd = 256;
    for (std::size_t i = first; i < last; ++i) {
        order.push_back(i);
        const int level = text.chars[i].level;
        highest = std::max(highest, level);
        if (level & 1) {
            lowestOdd = std::min(lowestOdd, level);
        }
    }
    // Levels 0 1 1 2 2 1 start as order 0 1 2 3 4 5. Level 2 reverses the pair 3 4, giving 0 1 2 4
    // 3 5; level 1 then reverses all but the first, giving 0 5 3 4 2 1. The level 2 pair is turned
    // twice and so still reads left to right.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            if (text.chars[order[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && text.chars[order[j]].level >= level) {
                ++j;
            }
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

} // namespace stopgo::platform
