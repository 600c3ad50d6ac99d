/*
 * Walks a canvas's object tree depth first, handing matrix, rect, group state and clip down from
 * parent to child, and collects what to draw and which quads take touches. The same walk feeds a
 * running hash of what would reach the screen, and the draw list is refilled only when that hash
 * differs from the one stored on the canvas. The hit list is renewed on every Build, even when the
 * draw list is kept. Layout can resize rects, so its result shows only in a Build that runs after
 * it.
 */
#include "platform/ui/CanvasPass.h"

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <glm/gtc/quaternion.hpp>

#include <bit>

namespace stopgo::platform {

namespace {
// FNV-1a over 64-bit words (two floats each): cheap, and a changed float anywhere changes the result.
struct Hasher {
    // A reference to the caller's value, so short-lived Hashers made during the walk all continue
    // one running hash.
    std::uint64_t& h;
    void Mix(std::uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ull;
    }
    void Mix(float a, float b) {
        // Packs the raw bits of both floats into one word, a in the high half, so swapping two
        // values changes the input. 0 and -0 count as different, which at worst costs a needless
        // rebuild.
        Mix((std::uint64_t(std::bit_cast<std::uint32_t>(a)) << 32) | std::bit_cast<std::uint32_t>(b));
    }
    void Mix(const UiRect& r) {
        Mix(r.x, r.y);
        Mix(r.width, r.height);
    }
};

// Translation x rotation x scale, built directly rather than by multiplying three matrices.
glm::mat4 LocalMatrix(const Transform& t) {
    const glm::mat3 r = glm::mat3_cast(t.LocalRotation());
    const glm::vec3 s = t.LocalScale();
    // Scaling each rotation column gives the same result as multiplying the three matrices: with
    // no rotation, scale 2 and position 10, local x = 3 lands at 2 * 3 + 10 = 16.
    return glm::mat4(glm::vec4(r[0] * s.x, 0.f), glm::vec4(r[1] * s.y, 0.f), glm::vec4(r[2] * s.z, 0.f),
                     glm::vec4(t.LocalPosition(), 1.f));
}

// Returns the upright box around the transformed rect. All four corners are needed because under
// rotation any of them can be the extreme one: a 2 x 2 square turned by 45 degrees gets a box
// about 2.83 wide.
UiRect ScreenBounds(const glm::mat4& world, const UiRect& r) {
    const auto at = [&](float x, float y) { return glm::vec2(world * glm::vec4(x, y, 0.f, 1.f)); };
    const glm::vec2 a = at(r.x, r.y);
    const glm::vec2 b = at(r.x, r.y + r.height);
    const glm::vec2 c = at(r.x + r.width, r.y + r.height);
    const glm::vec2 d = at(r.x + r.width, r.y);
    return UiRect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)),
                              glm::max(glm::max(a, b), glm::max(c, d)));
}
} // namespace

void CanvasPass::ConfigureRoot(Canvas& canvas) {
    const glm::vec2 screen(Device::ScreenWidth(), Device::ScreenHeight());
    const float scale = canvas.ScaleFactor();
    auto& rt = RectTransform::Of(canvas.GetGameObject());
    // The root's rect is the screen in canvas units, centred on the screen, scaled to pixels.
    rt.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt.SetPivot(glm::vec2(0.5f));
    // A 1080 x 1920 screen at scale 2 gives 540 x 960 units, which the local scale set below turns
    // back into full pixels.
    rt.SetSizeDelta(screen / scale);
    rt.SetAnchoredPosition(screen * 0.5f);
    auto& t = canvas.GetTransform();
    t.SetLocalScale(glm::vec3(scale, scale, 1.f));
    t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void CanvasPass::Layout(Canvas& canvas) {
    LayoutRebuilder::Run(canvas.GetGameObject());
}

void CanvasPass::Build(Canvas& canvas) {
    canvas._items.clear();
    canvas._hits.clear();
    const float pixelsPerUnit = canvas.ScaleFactor();

    WalkState start;
    const Transform* parent = canvas.GetTransform().Parent();
    if (parent) {
        if (const auto* parentRect = RectTransform::Find(parent->GetGameObject())) {
            // The walk starts at the canvas and syncs only from there down, so the rect above it
            // has to be brought up to date here before it is read.
            parentRect->SyncChain();
            start.rect = parentRect->Rect();
        }
        start.world = parent->LocalToWorldMatrix();
        start.group = CanvasGroup::For(parent->GetGameObject());
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
    Visit(canvas, canvas.GetGameObject(), start, pixelsPerUnit, hash);
    Hasher{hash}.Mix(static_cast<std::uint64_t>(canvas._items.size()));

    // Version 0 forces a fill even when the hashes agree.
    if (hash == canvas._hash && canvas._drawList.Version() != 0) {
        return;
    }
    canvas._hash = hash;
    auto& list = canvas._drawList;
    list.Clear();
    for (const auto& item : canvas._items) {
        const auto& ctx = item.context;
        // Fully faded items stay in _items and in the hash, so fading back in changes the hash and
        // brings them back. Their hit entries are untouched: an invisible graphic can still take
        // touches.
        if (ctx.groupAlpha <= 0.f) {
            continue;
        }
        if (ctx.clip.enabled) {
            // Bounds that are unknown (nullopt) count as visible, so such a graphic is always
            // populated.
            const auto bounds = item.graphic->LocalDrawBounds(ctx.rect);
            if (bounds && !ScreenBounds(ctx.toScreen, *bounds).Overlaps(ctx.clip.rect)) {
                continue;
            }
        }
        item.graphic->Populate(list, ctx);
    }
    list.MarkRebuilt();
}

void CanvasPass::Visit(Canvas& canvas, GameObject& object, const WalkState& parent, float pixelsPerUnit,
                       std::uint64_t& hash) {
    if (!object.ActiveSelf()) {
        return;
    }
    RectTransform* rt = RectTransform::Find(object);
    // The canvas being built is exempt; otherwise one with its own sorting would skip itself and
    // draw nothing.
    if (rt && &object != &canvas.GetGameObject()) {
        // A nested canvas that is off hides its subtree; one with its own sorting draws it itself.
        if (const auto* nested = rt->Parts().canvas;
            nested && (!nested->Enabled() || nested->OverrideSorting())) {
            return;
        }
    }
    WalkState state = parent;
    if (rt) {
        // Has to come before LocalMatrix below, which reads the transform that this call syncs.
        rt->SyncTransform(parent.rect);
        state.rect = rt->RectIn(parent.rect);
    } else {
        // Without a RectTransform the object still moves its children through its matrix, but they
        // are laid out against an empty rect.
        state.rect = UiRect{};
    }
    state.world = parent.world * LocalMatrix(object.GetTransform());
    if (rt) {
        // Content goes in before the children, so children are drawn over their parent and later
        // siblings over earlier ones.
        VisitContent(canvas, *rt, state, pixelsPerUnit, hash);
    }
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Visit(canvas, children[i]->GetGameObject(), state, pixelsPerUnit, hash);
    }
}

// Changes state in place for the children that Visit goes on to. The group is folded in first, so
// it also covers this object's own graphics, while the clip is narrowed last.
void CanvasPass::VisitContent(Canvas& canvas, const RectTransform& rect, WalkState& state,
                              float pixelsPerUnit, std::uint64_t& hash) {
    const UiParts& parts = rect.Parts();
    if (parts.group && parts.group->IsActiveAndEnabled()) {
        parts.group->Apply(state.group);
    }
    const bool masks = parts.mask && parts.mask->IsActiveAndEnabled();
    const bool clips = masks || (parts.rectMask && parts.rectMask->IsActiveAndEnabled());
    const bool hideGraphics = masks && !parts.mask->ShowMaskGraphic();
    for (Selectable* selectable : parts.selectables) {
        selectable->SetGroupInteractable(state.group.interactable);
    }
    Hasher hasher{hash};
    for (Graphic* graphic : parts.graphics) {
        if (!graphic->IsActiveAndEnabled()) {
            continue;
        }
        // Must run before Version is hashed, so that a version raised while cached state is
        // refreshed counts in this same Build.
        graphic->PrepareForDraw(state.rect, pixelsPerUnit);
        const UiGraphicContext context{state.world, state.rect, state.group.alpha, state.clip, pixelsPerUnit};
        // A mask with its graphic hidden adds no draw item, yet the graphic can still take touches
        // and the mask still clips.
        if (!hideGraphics) {
            canvas._items.push_back(CanvasDrawItem{graphic, context});
            // Only what reaches the screen: the plane's x and y axes and origin, the rect, alpha, clip.
            const glm::mat4& m = state.world;
            hasher.Mix((std::uint64_t(graphic->Id().index) << 32) | graphic->Id().generation);
            hasher.Mix(graphic->Version());
            hasher.Mix(m[0].x, m[0].y);
            hasher.Mix(m[1].x, m[1].y);
            hasher.Mix(m[3].x, m[3].y);
            hasher.Mix(state.rect);
            hasher.Mix(state.group.alpha, state.clip.enabled ? 1.f : 0.f);
            hasher.Mix(state.clip.rect);
        }
        if (graphic->RaycastTarget() && state.group.blocksRaycasts) {
            const auto at = [&](float x, float y) { return context.ToScreen({x, y}); };
            const UiRect& r = state.rect;
            // The corners go round the outline from bottom left, so a rotated graphic keeps its
            // true shape for hit tests instead of its bounding box.
            canvas._hits.push_back(UiHitEntry{graphic->Id(),
                                              {at(r.x, r.y), at(r.x, r.y + r.height),
                                               at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)},
                                              state.clip});
        }
    }
    // Applied after the loop, so a mask limits its descendants but not its own graphics. A rotated
    // mask clips to its upright bounding box.
    if (clips) {
        state.clip = state.clip.Intersect(ScreenBounds(state.world, state.rect));
    }
}

} // namespace stopgo::platform
