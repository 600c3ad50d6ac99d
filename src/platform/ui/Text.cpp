/*
 * Caches a glyph layout for a string and its settings, and emits it as coloured quads. Setters
 * that change something call Invalidate; PrepareForDraw then rebuilds the layout, and Populate,
 * being const, draws whatever the last rebuild left, so PrepareForDraw has to run first. Preferred
 * sizes are measured separately with their own caches and do not touch the drawn layout.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/text/Fonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

void Text::Invalidate() {
    _stale = true;
    _preferredStale = true;
    // -1 marks the height as not measured, so the next PreferredHeight call does the work.
    _preferredHeightAt = -1.f;
    SetDirty();
}

void Text::SetText(std::string_view text) {
    // Setting the same string again keeps the layout, so callers may do it repeatedly at the cost
    // of a comparison.
    if (text != _text) {
        _text.assign(text.data(), text.size());
        Invalidate();
    }
}

void Text::SetFontSize(float size) {
    if (size != _settings.fontSize) {
        _settings.fontSize = size;
        Invalidate();
    }
}

void Text::SetBold(bool bold) {
    const FontWeight weight = bold ? FontWeight::Bold : FontWeight::Regular;
    if (weight != _settings.weight) {
        _settings.weight = weight;
        Invalidate();
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != _settings.alignment) {
        _settings.alignment = alignment;
        Invalidate();
    }
}

void Text::SetWrap(bool wrap) {
    if (wrap != _settings.wrap) {
        _settings.wrap = wrap;
        Invalidate();
    }
}

void Text::SetLineSpacing(float spacing) {
    if (spacing != _settings.lineSpacing) {
        _settings.lineSpacing = spacing;
        Invalidate();
    }
}

void Text::SetOverflow(TextOverflow overflow) {
    if (overflow != _settings.overflow) {
        _settings.overflow = overflow;
        Invalidate();
    }
}

void Text::SetBestFit(bool on, float minSize, float maxSize) {
    if (on != _settings.bestFit || minSize != _settings.minSize || maxSize != _settings.maxSize) {
        _settings.bestFit = on;
        _settings.minSize = minSize;
        _settings.maxSize = maxSize;
        Invalidate();
    }
}

void Text::SetRichText(bool on) {
    if (on != _settings.richText) {
        _settings.richText = on;
        Invalidate();
    }
}

float Text::CanvasScale() const {
    const auto* rt = RectTransform::Find(GetGameObject());
    const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.f;
}

void Text::PrepareForDraw(const UiRect& rect, float pixelsPerUnit) {
    FontAtlas& atlas = Fonts::Default();
    // Only the rect's size counts, not its position, since the quads are relative to its corner: a
    // moved text keeps its layout. A new font atlas generation forces a rebuild because the quads
    // hold page numbers and texture coordinates of the old one.
    if (!_stale && rect.Size() == _builtRect && pixelsPerUnit == _builtScale &&
        atlas.Generation() == _builtGeneration) {
        return;
    }
    _settings.rectSize = rect.Size();
    _layout.Build(_text, _settings, atlas, pixelsPerUnit, _result);
    glm::vec2 lo(0.f);
    glm::vec2 hi(0.f);
    for (std::size_t i = 0; i < _result.quads.size(); ++i) {
        // The first quad seeds the bounds; starting from zero would stretch them to the rect's
        // corner. Without quads they stay empty at that corner.
        lo = i == 0 ? _result.quads[i].min : glm::min(lo, _result.quads[i].min);
        hi = i == 0 ? _result.quads[i].max : glm::max(hi, _result.quads[i].max);
    }
    _glyphBounds = UiRect::FromMinMax(lo, hi);
    _builtRect = rect.Size();
    _builtScale = pixelsPerUnit;
    // Read after Build, so a generation change during Build does not make this result look
    // outdated on the next call.
    _builtGeneration = atlas.Generation();
    _stale = false;
    SetDirty();
}

// The returned reference is to the cached result, which the next rebuild overwrites.
const TextLayoutResult& Text::Layout() {
    PrepareForDraw(GetRectTransform().Rect(), CanvasScale());
    return _result;
}

const std::string* Text::LinkAtScreenPoint(glm::vec2 screen) {
    const TextLayoutResult& layout = Layout();
    glm::vec2 local;
    if (layout.links.empty() || !GetRectTransform().ScreenPointToLocalPoint(screen, local)) {
        return nullptr;
    }
    // Layout coordinates start at the rect's lower-left corner: with the rect's minimum at (-50,
    // -20), local point (-30, -5) becomes (20, 15).
    return layout.LinkAt(local - GetRectTransform().Rect().Min());
}

float Text::PreferredWidth() const {
    if (_preferredStale) {
        // Width 0 requests the unwrapped measure. The separate _measure keeps this const call away
        // from the layout being drawn.
        _preferredWidth = _measure.Measure(_text, _settings, Fonts::Default(), 0.f).x;
        _preferredStale = false;
    }
    return _preferredWidth;
}

float Text::PreferredHeight() const {
    const auto* rt = RectTransform::Find(GetGameObject());
    const float width = rt ? rt->Rect().width : 0.f;
    // The height depends on the wrapping width, so it is cached per width: going from 200 to 150
    // measures again, even with unchanged text.
    if (width != _preferredHeightAt) {
        _preferredHeight = _measure.Measure(_text, _settings, Fonts::Default(), width).y;
        _preferredHeightAt = width;
    }
    return _preferredHeight;
}

std::optional<UiRect> Text::LocalDrawBounds(const UiRect& rect) const {
    // Overflowing glyphs can reach outside the rect, so the two are joined: a rect from x = 10 to
    // 110 with glyph bounds from 0 to 130 yields 10 to 140.
    const UiRect glyphs{rect.x + _glyphBounds.x, rect.y + _glyphBounds.y, _glyphBounds.width,
                        _glyphBounds.height};
    return UiRect::FromMinMax(glm::min(rect.Min(), glyphs.Min()), glm::max(rect.Max(), glyphs.Max()));
}

void Text::Populate(UiDrawList& list, const UiGraphicContext& ctx) const {
    const glm::vec4 base = Color() * TransitionColor();
    const glm::vec2 origin = ctx.rect.Min();
    for (const auto& q : _result.quads) {
        glm::vec4 color =
            q.customColor ? glm::vec4(glm::vec3(q.color) * glm::vec3(TransitionColor()), q.color.w * base.w)
                          : base;
        color.w *= ctx.groupAlpha;
        if (color.w <= 0.f) {
            continue;
        }
        // Set per quad because glyphs of one text may lie on different font pages; neighbours on
        // the same page still share a draw command.
        list.SetState(UiTexture{UiTextureKind::Font, q.page}, ctx.clip);
        const glm::vec2 p0 = origin + q.min;
        const glm::vec2 p1 = origin + q.max;
        list.AddQuad(
            {ctx.ToScreen(p0), ctx.ToScreen({p0.x, p1.y}), ctx.ToScreen(p1), ctx.ToScreen({p1.x, p0.y})},
            q.uvMin, q.uvMax, color);
    }
}

} // namespace stopgo::platform
