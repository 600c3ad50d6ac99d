#pragma once

#include "platform/render/TextAnchor.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Text drawn in the 3D world (level numbers on the map), facing along the Transform's forward. The
// backend lays out the glyphs: one world unit per character size at a font size of kReferenceFontSize.
class TextMesh final : public Component {
public:
    static constexpr int kReferenceFontSize = 13; // a font size of 0 means this

    const std::string& Text() const { return _text; }
    // UTF-8; invalid byte sequences are logged and replaced by U+FFFD so the backend never sees them.
    void SetText(std::string_view text);

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);

    // World units of one text line's height: character size scaled by the font size.
    float LineHeight() const;

    // Changes with every change, so the backend rebuilds its glyph quads only when needed.
    std::uint64_t Version() const { return _version; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
    int _fontSize = 0;
    float _characterSize = 1.f;
    float _lineSpacing = 1.f;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    glm::vec4 _color{1.f};
    bool _bold = false;
    std::uint64_t _version = 0;
};

} // namespace stopgo::platform
