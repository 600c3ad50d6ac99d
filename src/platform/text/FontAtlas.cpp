/*
 * Draws glyphs into atlas pages the first time they are asked for and serves them from a cache
 * afterwards. Text that picks its own faces goes through FaceIdFor and then GlyphByIndex, while
 * Glyph takes a character straight from the main faces; both end in Bake, which finds room and
 * rasterizes. Cache keys name a face slot and not its content, so loading a main face has to clear
 * everything. The version changes whenever page pixels do, and the generation when earlier glyph
 * places become void.
 */
#include "platform/text/FontAtlas.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

// Both slots get an empty face at once, so later code can dereference them before anything is
// loaded.
FontAtlas::FontAtlas(int pageSize) : _pageSize(std::max(64, pageSize)) {
    for (auto& face : _faces) {
        face = std::make_unique<FontFace>();
    }
}

bool FontAtlas::LoadFace(FontWeight weight, std::string bytes, std::string_view name) {
    auto face = std::make_unique<FontFace>();
    const bool ok = face->Load(std::move(bytes), name);
    // The new face takes the slot even if loading failed, so the earlier one is gone in either
    // case.
    _faces[static_cast<std::size_t>(weight)] = std::move(face);
    Clear();
    return ok;
}

// Slot 0 is the last resort and is returned even when it is invalid itself; Bake then gives an
// empty glyph.
const FontFace& FontAtlas::Face(FontWeight weight) const {
    const auto& face = _faces[static_cast<std::size_t>(weight)];
    return face->IsValid() ? *face : *_faces[0];
}

int FontAtlas::BakeSize(float pixels) {
    // Written as a negation so that NaN lands here too. Below, 16.4 gives 16, and 0.3 rounds to 0
    // and is raised to 1.
    if (!(pixels > 0.f)) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, kMaxBakeSize);
}

const BakedGlyph& FontAtlas::Glyph(FontWeight weight, char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxBakeSize);
    const FontFace& face = Face(weight);
    // Bold that fell back to regular shares the regular glyphs.
    const std::uint64_t faceBit = &face == _faces[1].get() ? 1u : 0u;
    // A code point fits in the low 21 bits, the size sits above it and the face at bit 40.
    // Character 65 at size 32 in the regular face gives 67108929. Bit 63 stays clear, which keeps
    // these keys apart from those of GlyphByIndex.
    const std::uint64_t key = std::uint64_t(cp) | (std::uint64_t(pixelSize) << 21) | (faceBit << 40);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    // Empty results are cached as well, so a space or a glyph that found no room is not tried
    // again until Clear.
    return _glyphs.emplace(key, Bake(face, face.GlyphIndex(cp), pixelSize)).first->second;
}

// Drawn from the fallback faces even where the regular face has some glyphs of them, so a word
// never mixes two designs.
bool FontAtlas::IsComplexScript(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0x0900 && cp <= 0x097F) ||
           (cp >= 0x0E00 && cp <= 0x0E7F) || (cp >= 0xA8E0 && cp <= 0xA8FF) ||
           (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Faces are stored in pairs, regular at even and bold at odd positions. A missing bold still takes
// its place, because the face ids are computed from these positions.
void FontAtlas::AddFallbackFaces(std::string regular, std::string bold, std::string_view name) {
    auto r = std::make_unique<FontFace>();
    r->Load(std::move(regular), std::string(name) + " Regular");
    auto b = std::make_unique<FontFace>();
    if (!bold.empty()) {
        b->Load(std::move(bold), std::string(name) + " Bold");
    }
    _fallbacks.push_back(std::move(r));
    _fallbacks.push_back(std::move(b));
}

void FontAtlas::EnsureFallbacks() const {
    if (!_fallbacksLoaded) {
        // Set before the call, so a loader that leads back here does not start itself again.
        _fallbacksLoaded = true;
        if (_fallbackLoader) {
            // The loader only adds fallback faces, which are mutable for this.
            _fallbackLoader(const_cast<FontAtlas&>(*this));
        }
    }
}

// Ids 0 and 1 are the main faces and id 2 + i is fallback i. Id 5 is index 3, the bold of the
// second pair; if that is invalid, index 2 is used.
const FontFace& FontAtlas::FaceById(int id) const {
    if (id >= 2) {
        const auto index = static_cast<std::size_t>(id - 2);
        if (index < _fallbacks.size()) {
            if (_fallbacks[index]->IsValid()) {
                return *_fallbacks[index];
            }
            // A missing bold draws with the regular face of that script.
            if (index % 2 == 1 && _fallbacks[index - 1]->IsValid()) {
                return *_fallbacks[index - 1];
            }
        }
        return Face(FontWeight::Regular);
    }
    return Face(id == 1 ? FontWeight::Bold : FontWeight::Regular);
}

int FontAtlas::FaceIdFor(FontWeight weight, char32_t cp, int preferred) const {
    const int own = weight == FontWeight::Bold ? 1 : 0;
    // The preferred face wins even for complex scripts, so a caller can hold neighbouring
    // characters in one face.
    if (preferred >= 0 && FaceById(preferred).HasGlyph(cp)) {
        return preferred;
    }
    const bool complex = IsComplexScript(cp);
    if (!complex && Face(weight).HasGlyph(cp)) {
        return own;
    }
    EnsureFallbacks();
    for (std::size_t i = 0; i < _fallbacks.size(); i += 2) {
        if (_fallbacks[i]->HasGlyph(cp)) {
            // Only the regular face of a pair is asked for the glyph. A bold match in the second
            // pair gives 2 + 2 + 1 = 5, and FaceById deals with a bold that is not there.
            return static_cast<int>(i) + 2 + own;
        }
    }
    return own;
}

const BakedGlyph& FontAtlas::GlyphByIndex(int faceId, int glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxBakeSize);
    const FontFace& face = FaceById(faceId);
    // A main bold that fell back to regular gets id 0, so both weights share one cached glyph.
    const auto resolvedFace = static_cast<std::uint64_t>(&face == _faces[0].get()   ? 0
                                                         : &face == _faces[1].get() ? 1
                                                                                    : faceId);
    // The size has 16 bits before it would run into the face id, so kMaxBakeSize must stay below
    // 65536.
    const std::uint64_t key = (std::uint64_t(1) << 63) | (resolvedFace << 40) |
                              (std::uint64_t(pixelSize) << 24) |
                              std::uint64_t(static_cast<std::uint32_t>(glyph) & 0xFFFFFFu);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    return _glyphs.emplace(key, Bake(face, glyph, pixelSize)).first->second;
}

BakedGlyph FontAtlas::Bake(const FontFace& face, int glyphIndex, int pixelSize) {
    BakedGlyph glyph;
    if (!face.IsValid()) {
        return glyph;
    }
    const float scale = face.EmScale(static_cast<float>(pixelSize));
    const glm::ivec4 box = face.GlyphBitmapBox(glyphIndex, scale);
    const int w = box.z - box.x;
    const int h = box.w - box.y;
    if (w <= 0 || h <= 0) {
        return glyph; // whitespace
    }
    if (_pages.empty()) {
        AddPage();
    }
    // Only the newest page is tried; space left on earlier pages stays unused.
    auto at = _packers.back().Allocate(w, h);
    if (!at && static_cast<int>(_pages.size()) < kMaxPages) {
        AddPage();
        at = _packers.back().Allocate(w, h);
    }
    if (!at) {
        if (!_fullLogged) {
            Log::Error("[Font] the glyph atlas is full; further new glyphs are not drawn");
            _fullLogged = true;
        }
        return glyph;
    }
    // Taken after any AddPage, since growing the list can move the pages and leave an older
    // reference dangling.
    auto& page = _pages.back();
    face.RasterizeGlyph(glyphIndex, scale, page.pixels.data() + at->y * page.width + at->x, w, h, page.width);
    const glm::vec2 texel(1.f / static_cast<float>(page.width), 1.f / static_cast<float>(page.height));
    glyph.page = static_cast<int>(_pages.size()) - 1;
    // The box has y down and the glyph y up, so the vertical bounds swap and change sign. A box
    // from (1, -12) to (9, 3) gives offsets (1, -3) to (9, 12).
    glyph.offsetMin = glm::vec2(box.x, -box.w);
    glyph.offsetMax = glm::vec2(box.z, -box.y);
    glyph.uvMin = glm::vec2(*at) * texel;
    glyph.uvMax = glm::vec2(at->x + w, at->y + h) * texel;
    glyph.empty = false;
    ++_version;
    return glyph;
}

// Page and packer are added together, so the last packer always describes the last page.
void FontAtlas::AddPage() {
    FontAtlasPage page;
    page.width = _pageSize;
    page.height = _pageSize;
    page.pixels.assign(static_cast<std::size_t>(_pageSize) * static_cast<std::size_t>(_pageSize), 0);
    _pages.push_back(std::move(page));
    _packers.emplace_back(_pageSize, _pageSize, 1);
    ++_version;
}

// Destroys the cached glyphs, so references handed out earlier must not be used again. Fallback
// faces stay loaded.
void FontAtlas::Clear() {
    _glyphs.clear();
    _pages.clear();
    _packers.clear();
    _fullLogged = false;
    ++_version;
    ++_generation;
}

} // namespace stopgo::platform
