#pragma once

#include "platform/text/BakedGlyph.h"
#include "platform/text/FontAtlasPage.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontWeight.h"
#include "platform/text/ShelfPacker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stopgo::platform {

// A regular and a bold face and the glyphs baked from them on demand, per pixel size, into
// single-channel pages of a fixed size; a full page gets a new one after it, so a glyph never moves.
// The renderer uploads a page again whenever Version() changed.
class FontAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    static constexpr int kMaxPages = 8;
    // Larger text is drawn from glyphs baked at this size, scaled up.
    static constexpr int kMaxBakeSize = 128;

    explicit FontAtlas(int pageSize = kDefaultPageSize);

    bool LoadFace(FontWeight weight, std::string bytes, std::string_view name);
    // The face of that weight; bold falls back to regular when it was not loaded.
    const FontFace& Face(FontWeight weight) const;

    // Faces for the scripts the regular and bold faces lack (Arabic, Hebrew, Thai, Devanagari, ...),
    // asked for in order. The loader runs once, the first time a text needs a fallback, so texts
    // without those scripts never read the files.
    void SetFallbackLoader(std::function<void(FontAtlas&)> loader) { _fallbackLoader = std::move(loader); }
    // The scripts that are always drawn from the fallback faces and shaped.
    static bool IsComplexScript(char32_t cp);
    void AddFallbackFaces(std::string regular, std::string bold, std::string_view name);
    // Face ids: 0 regular, 1 bold, then two per fallback (regular, bold).
    const FontFace& FaceById(int id) const;
    // The face that draws cp in that weight: a fallback for the complex scripts and whatever the
    // weight's face lacks, else the weight's face. preferred (a face id, -1 for none) is kept when it
    // has the glyph, so neutral characters stay in the run around them.
    int FaceIdFor(FontWeight weight, char32_t cp, int preferred = -1) const;
    // A glyph by index of a face, as a shaper hands it out.
    const BakedGlyph& GlyphByIndex(int faceId, int glyph, int pixelSize);

    // cp baked at pixelSize (clamped to 1..kMaxBakeSize), baked now if new. The reference stays valid
    // until Clear.
    const BakedGlyph& Glyph(FontWeight weight, char32_t cp, int pixelSize);
    static int BakeSize(float pixels);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    const FontAtlasPage& Page(int index) const { return _pages[static_cast<std::size_t>(index)]; }
    // Bumped whenever page pixels change: upload again.
    std::uint64_t Version() const { return _version; }
    // Bumped by Clear: every glyph placement handed out before is void.
    std::uint64_t Generation() const { return _generation; }
    // Drops every baked glyph and page (the faces stay).
    void Clear();

private:
    BakedGlyph Bake(const FontFace& face, int glyph, int pixelSize);
    void EnsureFallbacks() const;
    void AddPage();

    int _pageSize;
    std::array<std::unique_ptr<FontFace>, 2> _faces;
    // Loaded on first need, also from a const layout pass (Measure): they only add faces.
    mutable std::vector<std::unique_ptr<FontFace>> _fallbacks; // regular, bold, regular, bold, ...
    std::function<void(FontAtlas&)> _fallbackLoader;
    mutable bool _fallbacksLoaded = false;
    std::vector<FontAtlasPage> _pages;
    std::vector<ShelfPacker> _packers;
    std::unordered_map<std::uint64_t, BakedGlyph> _glyphs;
    std::uint64_t _version = 1;
    std::uint64_t _generation = 1;
    bool _fullLogged = false;
};

} // namespace stopgo::platform
