#include "platform/backend/sdl_gl/TextBlockBuilder.h"

#include "platform/text/FontAtlas.h"
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
// Layout units per em: a size the layout's rounding handles well; the result is scaled to the block.
constexpr float kLayoutSize = 32.f;
} // namespace

struct TextBlockBuilder::Impl {
    TextLayout layout;
    TextLayoutResult result;
};

TextBlockBuilder::TextBlockBuilder() : _impl(std::make_unique<Impl>()) {}
TextBlockBuilder::~TextBlockBuilder() = default;

void TextBlockBuilder::Build(const TextBlockRequest& request, FontAtlas& atlas,
                             std::vector<TextBlockGlyph>& out) {
    out.clear();
    const FontWeight weight = request.bold ? FontWeight::Bold : FontWeight::Regular;
    const FontFace& face = atlas.Face(weight);
    if (request.text.empty() || !face.IsValid() || !(request.lineHeight > 0.f)) {
        return;
    }
    // Local units per layout unit, chosen so one line of the layout is lineHeight tall.
    const float layoutLine = (face.Ascent() - face.Descent() + face.LineGap()) * face.EmScale(kLayoutSize);
    if (!(layoutLine > 0.f)) {
        return;
    }
    const float scale = request.lineHeight / layoutLine;

    TextSettings settings;
    settings.fontSize = kLayoutSize;
    settings.weight = weight;
    settings.color = request.color;
    settings.alignment = request.lineAlignment == 1   ? TextAnchor::UpperCenter
                         : request.lineAlignment == 2 ? TextAnchor::UpperRight
                                                      : TextAnchor::UpperLeft;
    settings.wrap = false;
    settings.lineSpacing = request.lineSpacing;
    settings.rectSize = _impl->layout.Measure(request.text, settings, atlas, 0.f);
    _impl->layout.Build(request.text, settings, atlas, request.pixelsPerUnit * scale, _impl->result);

    const glm::vec2 size = settings.rectSize;
    // Layout space has its origin at the block's bottom-left; move the anchor point to the origin.
    const glm::vec2 origin(size.x * request.anchor.x, size.y * (1.f - request.anchor.y));
    out.reserve(_impl->result.quads.size());
    for (const TextGlyphQuad& q : _impl->result.quads) {
        out.push_back(
            {(q.min - origin) * scale, (q.max - origin) * scale, q.uvMin, q.uvMax, q.color, q.page});
    }
}

} // namespace stopgo::platform
