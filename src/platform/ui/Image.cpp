/*
 * Draws a UI picture or plain coloured shape as quads and triangles in a UiDrawList. The setters
 * store values and mark the graphic dirty; Populate later picks one drawing routine from the
 * sprite, the type and the rounding settings. The sprite is held by name and looked up again when
 * the atlas generation changes, so pointers from GetSprite should not be kept across atlas
 * changes. Shapes are worked out in the rect's own space with y up, and each point passes through
 * the context's ToScreen as it is added. Without a sprite, the centre texel of the atlas's white
 * sprite supplies the colour.
 */
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace stopgo::platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A sprite's texture rect; plain colour samples one texel centre so edges never bleed.
struct UvRect {
    glm::vec2 min; // top-left
    glm::vec2 max; // bottom-right

    // The texture coordinate of a point given as fractions of the picture (y up).
    glm::vec2 At(glm::vec2 n) const { return {min.x + (max.x - min.x) * n.x, max.y + (min.y - max.y) * n.y}; }
};

UvRect UvOf(const Sprite& sprite, bool plain) {
    if (plain) {
        const glm::vec2 centre = (sprite.uvMin + sprite.uvMax) * 0.5f;
        // Both corners are the same point, so At returns that texel for whatever fraction it is
        // given.
        return {centre, centre};
    }
    return {sprite.uvMin, sprite.uvMax};
}

glm::vec2 Lerp(const UiRect& r, glm::vec2 n) {
    return {r.x + r.width * n.x, r.y + r.height * n.y};
}

// A quad over the part [n0, n1] (fractions) of rect r, textured with the same part of the picture.
void AddPart(UiDrawList& list, const UiGraphicContext& ctx, const UiRect& r, const UvRect& uv, glm::vec2 n0,
             glm::vec2 n1, glm::vec4 color) {
    const glm::vec2 p0 = Lerp(r, n0);
    const glm::vec2 p1 = Lerp(r, n1);
    // Parts without area are dropped, for example those of a collapsed rect.
    if (p1.x - p0.x <= 0.f || p1.y - p0.y <= 0.f) {
        return;
    }
    // Corners run bottom-left, top-left, top-right, bottom-right, while the two texture
    // coordinates are those of the top-left and bottom-right.
    list.AddQuad({ctx.ToScreen(p0), ctx.ToScreen({p0.x, p1.y}), ctx.ToScreen(p1), ctx.ToScreen({p1.x, p0.y})},
                 uv.At({n0.x, n1.y}), uv.At({n1.x, n0.y}), color);
}

// The point where a ray from the centre at angle a meets the edge of the square [-1, 1]^2, as
// fractions of it.
glm::vec2 SquareEdge(float a) {
    const glm::vec2 d(std::cos(a), std::sin(a));
    // Dividing by the larger component stretches the direction until it touches the square: 45
    // degrees gives (1, 1), the top-right corner, and 0 degrees gives the fractions (1, 0.5). Sine
    // and cosine are never both zero, so the divisor is not zero.
    const glm::vec2 p = d / std::max(std::abs(d.x), std::abs(d.y));
    return (p + 1.f) * 0.5f;
}
} // namespace

void Image::SetSprite(std::string_view name) {
    if (name == _spriteName) {
        return;
    }
    _spriteName = std::string(name);
    // Clears the cached lookup so that the old sprite is not returned under the new name.
    _sprite = nullptr;
    _spriteGeneration = 0;
    // An empty name simply means no sprite. An unknown name is logged but kept, so it can still
    // resolve once a new atlas generation contains it.
    if (!name.empty() && !SpriteAtlas::Find(name)) {
        Log::Error("[Image] " + Name() + ": no sprite named \"" + _spriteName + "\"");
    }
    SetDirty();
}

const Sprite* Image::GetSprite() const {
    if (_spriteName.empty()) {
        return nullptr;
    }
    // A failed lookup is cached as well, so a missing name is searched for once per generation and
    // not on each call.
    if (_spriteGeneration != SpriteAtlas::Generation()) {
        _sprite = SpriteAtlas::Find(_spriteName);
        _spriteGeneration = SpriteAtlas::Generation();
    }
    return _sprite;
}

void Image::SetType(ImageType type) {
    _type = type;
    SetDirty();
}
void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetDirty();
}
// The number is read according to the fill method: it is compared with Right or Top for straight
// fills and picks one of four start angles for radial ones.
void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    _clockwise = clockwise;
    SetDirty();
}
void Image::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.f, 1.f);
    // Repeating the same amount, as a progress bar may do each frame, does not mark the graphic
    // dirty.
    if (clamped != _fillAmount) {
        _fillAmount = clamped;
        SetDirty();
    }
}
void Image::SetPreserveAspect(bool on) {
    _preserveAspect = on;
    SetDirty();
}
// Only negative values are cut here; the upper limit depends on the rect and is applied in
// PopulateRounded.
void Image::SetCornerRadius(float radius) {
    _cornerRadius = std::max(0.f, radius);
    SetDirty();
}
void Image::SetOutlineWidth(float width) {
    _outlineWidth = std::max(0.f, width);
    SetDirty();
}
void Image::SetOutlineColor(glm::vec4 color) {
    _outlineColor = color;
    SetDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    // PopulateSliced divides by this value, so zero and negative values fall back to 1.
    _pixelsPerUnit = value > 0.f ? value : 1.f;
    SetDirty();
}

// Gives the rect one unit per sprite pixel, without regard to the pixels-per-unit multiplier;
// without a sprite the size stays as it is.
void Image::SetNativeSize() {
    if (const Sprite* sprite = GetSprite()) {
        auto& rt = GetRectTransform();
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(sprite->size.x));
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(sprite->size.y));
    }
}

// Without a sprite this is 0, which layout groups take as a real preference, unlike a negative
// value.
float Image::PreferredWidth() const {
    const Sprite* sprite = GetSprite();
    return sprite ? static_cast<float>(sprite->size.x) : 0.f;
}

float Image::PreferredHeight() const {
    const Sprite* sprite = GetSprite();
    return sprite ? static_cast<float>(sprite->size.y) : 0.f;
}

UiRect Image::AspectRect(const UiRect& rect, const Sprite& sprite) const {
    // Sizes of zero are returned unchanged because both ratios below divide by them.
    if (!_preserveAspect || sprite.size.x <= 0 || sprite.size.y <= 0 || rect.width <= 0.f ||
        rect.height <= 0.f) {
        return rect;
    }
    // Shrink the longer side about the pivot, as the rect's anchors expect.
    const auto* rt = RectTransform::Find(GetGameObject());
    const glm::vec2 pivot = rt ? rt->Pivot() : glm::vec2(0.5f);
    const float spriteRatio = static_cast<float>(sprite.size.x) / static_cast<float>(sprite.size.y);
    UiRect r = rect;
    // A square sprite in a 200 x 100 rect has ratio 1 against 2, so the width shrinks to 100. A
    // pivot of 0.5 then moves the left edge by 50; a pivot of 0 leaves it in place.
    if (spriteRatio > rect.width / rect.height) {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::Populate(UiDrawList& list, const UiGraphicContext& context) const {
    const glm::vec4 color = DrawColor(context);
    const Sprite* sprite = GetSprite();
    // Comes before the alpha test because the outline has its own colour and can show around a
    // fully transparent fill.
    if (!sprite && (_cornerRadius > 0.f || _outlineWidth > 0.f) && _type != ImageType::Filled) {
        PopulateRounded(list, context, color);
        return;
    }
    if (color.w <= 0.f) {
        return;
    }
    list.SetState(UiTexture{UiTextureKind::Sprites, 0}, context.clip);
    const Sprite& picture = sprite ? *sprite : SpriteAtlas::White();
    switch (_type) {
    case ImageType::Sliced:
        // Without borders there is nothing to slice, so the picture is drawn as one quad, which
        // also respects the preserved aspect; the sliced form fills the whole rect.
        if (sprite && sprite->border != glm::vec4(0.f)) {
            PopulateSliced(list, context, picture, color);
            return;
        }
        PopulateSimple(list, context, picture, color);
        return;
    case ImageType::Filled:
        PopulateFilled(list, context, picture, color);
        return;
    case ImageType::Simple:
        PopulateSimple(list, context, picture, color);
        return;
    }
}

void Image::PopulateSimple(UiDrawList& list, const UiGraphicContext& ctx, const Sprite& sprite,
                           glm::vec4 color) const {
    // The sprite passed in is the white one when none is set, so GetSprite is asked again. Plain
    // colour fills the whole rect and ignores the aspect setting.
    const bool plain = !GetSprite();
    const UiRect r = plain ? ctx.rect : AspectRect(ctx.rect, sprite);
    AddPart(list, ctx, r, UvOf(sprite, plain), {0.f, 0.f}, {1.f, 1.f}, color);
}

void Image::PopulateSliced(UiDrawList& list, const UiGraphicContext& ctx, const Sprite& sprite,
                           glm::vec4 color) const {
    const UiRect& r = ctx.rect;
    const glm::vec2 size(sprite.size);
    // Border in canvas units (left, bottom, right, top), shrunk together when the rect is smaller.
    glm::vec4 b = sprite.border / _pixelsPerUnit;
    // Opposite borders shrink by one factor and so keep their proportion: 30 + 30 in a width of 40
    // become 20 each, leaving no room for the middle column.
    if (b.x + b.z > r.width && b.x + b.z > 0.f) {
        const float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0.f) {
        const float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const std::array<float, 4> xs{r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // Texture cuts use the unscaled border, so a shrunk corner still shows its whole piece of the
    // picture: a border of 10 on a 40 pixel sprite cuts at 0.25 and 0.75.
    const std::array<float, 4> us{0.f, sprite.border.x / size.x, 1.f - sprite.border.z / size.x, 1.f};
    const std::array<float, 4> vs{0.f, sprite.border.y / size.y, 1.f - sprite.border.w / size.y, 1.f};
    const UvRect uv = UvOf(sprite, false);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            const glm::vec2 p0(xs[col], ys[row]);
            const glm::vec2 p1(xs[col + 1], ys[row + 1]);
            // Skips columns and rows without a border or without room left.
            if (p1.x - p0.x <= 0.f || p1.y - p0.y <= 0.f) {
                continue;
            }
            list.AddQuad(
                {ctx.ToScreen(p0), ctx.ToScreen({p0.x, p1.y}), ctx.ToScreen(p1), ctx.ToScreen({p1.x, p0.y})},
                uv.At({us[col], vs[row + 1]}), uv.At({us[col + 1], vs[row]}), color);
        }
    }
}

void Image::PopulateFilled(UiDrawList& list, const UiGraphicContext& ctx, const Sprite& sprite,
                           glm::vec4 color) const {
    if (_fillAmount <= 0.f) {
        return;
    }
    const bool plain = !GetSprite();
    const UiRect r = plain ? ctx.rect : AspectRect(ctx.rect, sprite);
    const UvRect uv = UvOf(sprite, plain);
    const float f = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal) {
        // The picture is cropped, not squeezed: 0.25 from the right draws the fractions 0.75 to 1
        // of both the rect and the texture.
        const bool fromRight = _fillOrigin == FillOrigin::Right;
        AddPart(list, ctx, r, uv, {fromRight ? 1.f - f : 0.f, 0.f}, {fromRight ? 1.f : f, 1.f}, color);
        return;
    }
    if (_fillMethod == FillMethod::Vertical) {
        const bool fromTop = _fillOrigin == FillOrigin::Top;
        AddPart(list, ctx, r, uv, {0.f, fromTop ? 1.f - f : 0.f}, {1.f, fromTop ? 1.f : f}, color);
        return;
    }
    // A full circle covers the whole rect, so one quad replaces the fan.
    if (f >= 1.f) {
        AddPart(list, ctx, r, uv, {0.f, 0.f}, {1.f, 1.f}, color);
        return;
    }
    // Radial: a fan from the centre through the square's corners crossed between the start angle
    // and the end angle, so every triangle has a straight edge of the rect as its far side.
    static constexpr std::array<float, 4> kStart{-kPi / 2.f, 0.f, kPi / 2.f, kPi};
    // Angles grow counter-clockwise with y up, so a clockwise fill counts down.
    const float sign = _clockwise ? -1.f : 1.f;
    float angle = kStart[static_cast<std::size_t>(std::clamp(_fillOrigin, 0, 3))];
    float remaining = f * 2.f * kPi;
    const glm::u8vec4 packed = UiDrawList::PackColor(color);
    const auto vertexAt = [&](glm::vec2 n) {
        return list.AddVertex(ctx.ToScreen(Lerp(r, n)), uv.At(n), packed);
    };
    const auto centre = vertexAt({0.5f, 0.5f});
    auto previous = vertexAt(SquareEdge(angle));
    constexpr float kQuarter = kPi / 2.f;
    constexpr float kEpsilon = 1e-5f;
    while (remaining > kEpsilon) {
        // Measures the angle in quarter turns from the top-right corner, so that corners fall on
        // whole numbers. From 0 degrees counter-clockwise k is -0.5 and the next corner is at 45
        // degrees; from there k is 0 and the next is at 135. The epsilon stops a rounding error
        // from choosing the corner just reached again.
        const float k = (angle - kPi / 4.f) / kQuarter;
        const float corner = kPi / 4.f + kQuarter * (sign > 0.f ? std::floor(k + kEpsilon) + 1.f
                                                                : std::ceil(k - kEpsilon) - 1.f);
        const float toCorner = std::abs(corner - angle);
        // Stops at the next corner or at the end of the fill, whichever is nearer: a quarter from
        // the right goes 0, 45, 90 degrees and makes two triangles.
        const float step = std::min(toCorner, remaining);
        angle += sign * step;
        remaining -= step;
        const auto next = vertexAt(SquareEdge(angle));
        list.AddTriangle(centre, previous, next);
        previous = next;
    }
}

void Image::PopulateRounded(UiDrawList& list, const UiGraphicContext& ctx, glm::vec4 color) const {
    const UiRect& r = ctx.rect;
    // Both are limited to half the shorter side, so opposite arcs and opposite outline edges meet
    // at most in the middle.
    const float radius = std::min(_cornerRadius, std::min(r.width, r.height) * 0.5f);
    const float outline = std::min(_outlineWidth, std::min(r.width, r.height) * 0.5f);
    constexpr int kMaxSegments = 16;
    // Larger arcs on screen get more segments: radius 20 at 2 pixels per unit gives 40 / 4 + 2 =
    // 12. The cap matches the size of the array below. A radius of 0 uses one segment, whose two
    // points coincide at the corner.
    const int segments =
        radius > 0.f ? std::clamp(static_cast<int>(radius * ctx.pixelsPerUnit / 4.f) + 2, 2, kMaxSegments)
                     : 1;
    // Directions of a quarter arc's points, from 0 to 90 degrees.
    std::array<glm::vec2, kMaxSegments + 1> arc{};
    for (int i = 0; i <= segments; ++i) {
        const float a = (kPi / 2.f) * static_cast<float>(i) / static_cast<float>(segments);
        arc[static_cast<std::size_t>(i)] = glm::vec2(std::cos(a), std::sin(a));
    }
    // Point i of corner k (counter-clockwise from the bottom-right) of the rect inset by `inset`.
    const auto cornerPoint = [&](int corner, int i, float inset) {
        // While the inset is within the radius, the arc shrinks about an unchanged centre: radius
        // 12 and inset 4 give an arc of 8 still centred 12 from both edges. A larger inset leaves
        // a sharp corner.
        const float rr = std::max(radius - inset, 0.f);
        const glm::vec2 lo = r.Min() + inset + rr;
        const glm::vec2 hi = r.Max() - inset - rr;
        static constexpr std::array<glm::vec2, 4> kCentre{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
        const glm::vec2 side = kCentre[static_cast<std::size_t>(corner)];
        const glm::vec2 centre(side.x > 0.f ? hi.x : lo.x, side.y > 0.f ? hi.y : lo.y);
        // Rotating the 0..90 arc by a quarter turn per corner, starting at -90 degrees.
        const glm::vec2 d = arc[static_cast<std::size_t>(i)];
        // The matrices are listed by columns: the first has (0, -1) and (1, 0), so it turns the
        // arc's start (1, 0) to (0, -1), the lowest point of the bottom-right corner.
        static constexpr std::array<glm::mat2, 4> kTurn{
            {{0, -1, 1, 0}, {1, 0, 0, 1}, {0, 1, -1, 0}, {-1, 0, 0, -1}}};
        return centre + rr * (kTurn[static_cast<std::size_t>(corner)] * d);
    };
    const Sprite& white = SpriteAtlas::White();
    const glm::vec2 uv = (white.uvMin + white.uvMax) * 0.5f;
    list.SetState(UiTexture{UiTextureKind::Sprites, 0}, ctx.clip);
    // Each arc includes both its ends, and the straight sides appear between the last point of one
    // corner and the first of the next.
    const int count = 4 * (segments + 1);
    if (color.w > 0.f) {
        const glm::u8vec4 fill = UiDrawList::PackColor(color);
        // The fill is a fan from the centre, which works because the shape is convex. It is inset
        // by the outline width and ends on the same points as the ring's inner edge, so the two
        // meet without overlapping.
        const auto centre = list.AddVertex(ctx.ToScreen(r.Center()), uv, fill);
        const auto first = list.AddVertex(ctx.ToScreen(cornerPoint(0, 0, outline)), uv, fill);
        auto previous = first;
        for (int k = 1; k < count; ++k) {
            // The running number splits into corner and arc point: with 2 segments, 7 is point 1
            // of corner 2.
            const auto v = list.AddVertex(
                ctx.ToScreen(cornerPoint(k / (segments + 1), k % (segments + 1), outline)), uv, fill);
            list.AddTriangle(centre, previous, v);
            previous = v;
        }
        // Joins the last point to the first; without it a wedge would stay open.
        list.AddTriangle(centre, previous, first);
    }
    glm::vec4 ring = _outlineColor * TransitionColor();
    // The outline does not use the fill's colour, so the group's alpha has to be applied to it
    // here.
    ring.w *= ctx.groupAlpha;
    if (outline <= 0.f || ring.w <= 0.f) {
        return;
    }
    const glm::u8vec4 packed = UiDrawList::PackColor(ring);
    std::uint32_t firstOuter = 0;
    std::uint32_t firstInner = 0;
    std::uint32_t prevOuter = 0;
    std::uint32_t prevInner = 0;
    for (int k = 0; k < count; ++k) {
        const int corner = k / (segments + 1);
        const int i = k % (segments + 1);
        // Points are added in outer and inner pairs, and each pair forms a strip of two triangles
        // with the one before it.
        const auto outer = list.AddVertex(ctx.ToScreen(cornerPoint(corner, i, 0.f)), uv, packed);
        const auto inner = list.AddVertex(ctx.ToScreen(cornerPoint(corner, i, outline)), uv, packed);
        if (k == 0) {
            firstOuter = outer;
            firstInner = inner;
        } else {
            list.AddTriangle(prevOuter, outer, inner);
            list.AddTriangle(inner, prevInner, prevOuter);
        }
        prevOuter = outer;
        prevInner = inner;
    }
    // Closes the ring from the last pair back to the first, reusing their vertices.
    list.AddTriangle(prevOuter, firstOuter, firstInner);
    list.AddTriangle(firstInner, prevInner, prevOuter);
}

} // namespace stopgo::platform
