#pragma once

#include "platform/backend/sdl_gl/TextBlock.h"

#include <memory>
#include <vector>

namespace stopgo::platform {

class FontAtlas;

// Lays a TextBlockRequest out with the engine's text layout, baking its glyphs into the atlas.
// Keeps the layout's storage between builds.
class TextBlockBuilder {
public:
    TextBlockBuilder();
    ~TextBlockBuilder();
    TextBlockBuilder(const TextBlockBuilder&) = delete;
    TextBlockBuilder& operator=(const TextBlockBuilder&) = delete;

    // Replaces out with the block's glyphs (none for an empty text or a font that did not load).
    void Build(const TextBlockRequest& request, FontAtlas& atlas, std::vector<TextBlockGlyph>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace stopgo::platform
