#include "platform/text/FontAtlas.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

FontAtlas::FontAtlas(int pageSize) : _pageSize(std::max(64, pageSize)) {
    for (auto& face : _faces) {
        face = std::make_unique<FontFace>();
    }
}

bool FontAtlas::LoadFace(FontWeight weight, std::string bytes, std::string_view name) {
    auto face = std::make_unique<FontFace>();
    const bool ok = face->Load(std::move(bytes), name);
    _faces[static_cast<std::size_t>(weight)] = std::move(face);
    Clear();
    return ok;
}

const FontFace& FontAtlas::Face(FontWeight weight) const {
    const auto& face = _faces[static_cast<std::size_t>(weight)];
    return face->IsValid() ? *face : *_faces[0];
}

int FontAtlas::BakeSize(float pixels) {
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
    const std::uint64_t key = std::uint64_t(cp) | (std::uint64_t(pixelSize) << 21) | (faceBit << 40);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    return _glyphs.emplace(key, Bake(face, cp, pixelSize)).first->second;
}

BakedGlyph FontAtlas::Bake(const FontFace& face, char32_t cp, int pixelSize) {
    BakedGlyph glyph;
    if (!face.IsValid()) {
        return glyph;
    }
    const float scale = face.EmScale(static_cast<float>(pixelSize));
    const glm::ivec4 box = face.BitmapBox(cp, scale);
    const int w = box.z - box.x;
    const int h = box.w - box.y;
    if (w <= 0 || h <= 0) {
        return glyph; // whitespace
    }
    if (_pages.empty()) {
        AddPage();
    }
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
    auto& page = _pages.back();
    face.Rasterize(cp, scale, page.pixels.data() + at->y * page.width + at->x, w, h, page.width);
    const glm::vec2 texel(1.f / static_cast<float>(page.width), 1.f / static_cast<float>(page.height));
    glyph.page = static_cast<int>(_pages.size()) - 1;
    glyph.offsetMin = glm::vec2(box.x, -box.w);
    glyph.offsetMax = glm::vec2(box.z, -box.y);
    glyph.uvMin = glm::vec2(*at) * texel;
    glyph.uvMax = glm::vec2(at->x + w, at->y + h) * texel;
    glyph.empty = false;
    ++_version;
    return glyph;
}

void FontAtlas::AddPage() {
    FontAtlasPage page;
    page.width = _pageSize;
    page.height = _pageSize;
    page.pixels.assign(static_cast<std::size_t>(_pageSize) * static_cast<std::size_t>(_pageSize), 0);
    _pages.push_back(std::move(page));
    _packers.emplace_back(_pageSize, _pageSize, 1);
    ++_version;
}

void FontAtlas::Clear() {
    _glyphs.clear();
    _pages.clear();
    _packers.clear();
    _fullLogged = false;
    ++_version;
    ++_generation;
}

} // namespace stopgo::platform
