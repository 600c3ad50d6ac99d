#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>

namespace stopgo::platform {

class Canvas;
class GameObject;

// The rectangle of a UI element, as a component beside the object's Transform. Anchors (fractions
// of the parent's rect), pivot, anchored position (the pivot relative to the anchors' reference
// point) and size delta (size beyond the anchors' span) decide the rect; it writes the Transform's
// local x and y, while rotation and scale stay the Transform's own. A move of the Transform from
// outside (a tween) is taken into the anchored position. UI world space is screen pixels (origin
// bottom-left, y up) under an overlay or camera canvas; sibling order is draw order.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // The object's RectTransform or null; a table lookup after the first time.
    static RectTransform* Find(const GameObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // The anchored position stays, so the rect moves around the new pivot.
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    // Corners relative to the anchors: lower-left and upper-right.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.f) - _pivot); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // Anchors at the parent's corners with no offsets: the rect covers the parent.
    void Stretch();
    // Anchors at one edge of the parent; the rect starts inset from it with size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Sets the size along axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in the element's own space (origin at the pivot).
    UiRect Rect() const;
    // The rect it would have under a parent of that rect.
    UiRect RectIn(const UiRect& parentRect) const;
    glm::vec2 Size() const { return Rect().Size(); }
    // The parent's rect size (zero without a parent RectTransform).
    glm::vec2 ParentSize() const;

    // Corners in UI world space (screen pixels): bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    glm::mat4 LocalToWorld() const;
    // The world (screen) position of a point of the element's space.
    glm::vec2 LocalPointToScreenPoint(glm::vec2 local) const;
    // The point of the element's plane under a screen point, in its own space; false when the
    // element is seen edge-on.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // The centre of the rect in screen pixels (origin bottom-left).
    glm::vec2 ScreenCenter() const;

    // The nearest enabled canvas above (or on) this element.
    Canvas* GetCanvas() const;

    // Engine side. Writes the Transform's local x and y from the parent's rect.
    void SyncTransform(const UiRect& parentRect);
    // Syncs every RectTransform from the topmost ancestor down to this one, so world queries see
    // what was set this frame (queries call it, hence const).
    void SyncChain() const;
    // The RectTransform of the parent object, or null.
    RectTransform* ParentRectTransform() const;
    // The object's UI components, looked up again only when its component list changed.
    const UiParts& Parts() const;

    ~RectTransform() override;

private:
    void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
             glm::vec2 sizeDelta);
    void Sync();

    mutable UiParts _parts;
    // The parent's RectTransform, looked up again when the parent changes.
    mutable const Transform* _parentTransform = nullptr;
    mutable Ref<RectTransform> _parentRect;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.f};
    glm::vec2 _sizeDelta{100.f};
    glm::vec2 _written{0.f}; // the local x, y last written to the Transform
    bool _hasWritten = false;
};

} // namespace stopgo::platform
