#pragma once

#include "platform/text/TextLayout.h"
#include "platform/text/TextLayoutResult.h"
#include "platform/text/TextSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace stopgo::platform {

// A text on the default font atlas, laid out in its rect (see TextLayout for wrapping, overflow,
// best fit and the rich-text tags). The layout is cached and rebuilt only when the string, a
// setting, the rect's size or the canvas scale changes; colour and fades only recolour it. Glyphs
// without a colour tag take the graphic's colour; tagged ones keep theirs, with its alpha applied.
// Its preferred layout size is the unwrapped width and the height wrapped at its current width.
class Text final : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _settings.weight == FontWeight::Bold; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextOverflow Overflow() const { return _settings.overflow; }
    void SetOverflow(TextOverflow overflow);
    bool BestFit() const { return _settings.bestFit; }
    void SetBestFit(bool on, float minSize = 10.f, float maxSize = 40.f);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool on);

    // The layout for the current rect and canvas (laid out now when out of date).
    const TextLayoutResult& Layout();
    // The size best fit chose (the font size without best fit).
    float ResolvedFontSize() { return Layout().fontSize; }
    // The id of the link under a screen point (pixels, origin bottom-left), or null.
    const std::string* LinkAtScreenPoint(glm::vec2 screen);

    float MinWidth() const override { return 0.f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.f; }
    float PreferredHeight() const override;

    void PrepareForDraw(const UiRect& rect, float pixelsPerUnit) override;
    void Populate(UiDrawList& list, const UiGraphicContext& context) const override;
    std::optional<UiRect> LocalDrawBounds(const UiRect& rect) const override;

private:
    void Invalidate();
    float CanvasScale() const;

    std::string _text;
    TextSettings _settings; // colour stays white here: the graphic's colour is applied when drawing
    TextLayout _layout;
    TextLayoutResult _result;
    UiRect _glyphBounds; // of the laid-out quads, relative to the rect's lower-left corner
    bool _stale = true;
    glm::vec2 _builtRect{-1.f};
    float _builtScale = 0.f;
    std::uint64_t _builtGeneration = 0;

    mutable TextLayout _measure;
    mutable bool _preferredStale = true;
    mutable float _preferredWidth = 0.f;
    mutable float _preferredHeightAt = -1.f; // the width the cached preferred height is for
    mutable float _preferredHeight = 0.f;
};

} // namespace stopgo::platform
