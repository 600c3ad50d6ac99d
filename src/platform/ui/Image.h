#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/FillOrigin.h"
#include "platform/ui/ImageType.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace stopgo::platform {

struct Sprite;

// A rectangle of colour or a sprite from the sprite atlas. Without a sprite it can have rounded
// corners and an outline (drawn as geometry, so any radius stays sharp). Simple, sliced and filled
// (horizontal, vertical, radial 360 from an origin, either way round) like common engines' images;
// preserve aspect fits a sprite into the rect without stretching. Its preferred layout size is the
// sprite's.
class Image final : public Graphic, public ILayoutElement {
public:
    // A sprite of the atlas by name; an unknown name logs an error and draws plain colour; "" clears.
    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return _spriteName; }
    const Sprite* GetSprite() const;

    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount); // clamped to [0, 1]
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on);

    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    glm::vec4 OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(glm::vec4 color);
    // Sliced: sprite pixels per canvas unit of the border (2 draws the border at half size).
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnit; }
    void SetPixelsPerUnitMultiplier(float value);
    // Sizes the rect to the sprite.
    void SetNativeSize();

    float MinWidth() const override { return 0.f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.f; }
    float PreferredHeight() const override;

    void Populate(UiDrawList& list, const UiGraphicContext& context) const override;

private:
    void PopulateSimple(UiDrawList& list, const UiGraphicContext& context, const Sprite& sprite,
                        glm::vec4 color) const;
    void PopulateSliced(UiDrawList& list, const UiGraphicContext& context, const Sprite& sprite,
                        glm::vec4 color) const;
    void PopulateFilled(UiDrawList& list, const UiGraphicContext& context, const Sprite& sprite,
                        glm::vec4 color) const;
    void PopulateRounded(UiDrawList& list, const UiGraphicContext& context, glm::vec4 color) const;
    UiRect AspectRect(const UiRect& rect, const Sprite& sprite) const;

    std::string _spriteName;
    mutable const Sprite* _sprite = nullptr;
    mutable std::uint64_t _spriteGeneration = 0;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _clockwise = true;
    float _fillAmount = 1.f;
    bool _preserveAspect = false;
    float _cornerRadius = 0.f;
    float _outlineWidth = 0.f;
    glm::vec4 _outlineColor{0.f, 0.f, 0.f, 1.f};
    float _pixelsPerUnit = 1.f;
};

} // namespace stopgo::platform
