/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a Transform position, and
 * answers lookups between objects, RectTransforms and their UI components. The setters go through
 * Set, which stores the values and syncs this element's own Transform. Sizes are worked out on
 * demand by going up through the parents, while world and screen queries first sync the chain of
 * parents so that the matrices match the layout values. Find and Parts cache their lookups in a
 * shared table and in the element.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Selectable.h"

#include <cmath>
#include <vector>

namespace stopgo::platform {

namespace {
// Objects to their RectTransform, indexed by the object's slot (ids are dense), checked by its
// generation. Entries are made on first lookup and cleared by the RectTransform's destructor.
struct TableEntry {
    // Tells an object from an earlier one that used the same slot; a mismatch makes Find search
    // the components again.
    std::uint32_t generation = 0;
    RectTransform* rect = nullptr;
};
std::vector<TableEntry>& Table() {
    static std::vector<TableEntry> table;
    static StaticResetHook hook{[] { Table().clear(); }};
    return table;
}

void Remember(const GameObject& object, RectTransform* rect) {
    auto& table = Table();
    const auto id = object.Id();
    if (id.index >= table.size()) {
        table.resize(id.index + 1);
    }
    table[id.index] = TableEntry{id.generation, rect};
}

template <class T> void AddPart(std::vector<UiParts::Part<T>>& list, Component& owner) {
    if (auto* part = dynamic_cast<T*>(&owner)) {
        list.push_back({part, &owner});
    }
}
} // namespace

RectTransform::~RectTransform() {
    auto& table = Table();
    const auto id = GetGameObject().Id();
    // The slot may already belong to another RectTransform, whose entry must stay.
    if (id.index < table.size() && table[id.index].rect == this) {
        table[id.index] = TableEntry{};
    }
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = Find(object)) {
        return *rt;
    }
    // AddComponent comes first because the table stores the address of the new component.
    auto& rt = object.AddComponent<RectTransform>();
    Remember(object, &rt);
    return rt;
}

RectTransform* RectTransform::Find(const GameObject& object) {
    const auto& table = Table();
    const auto id = object.Id();
    if (id.index < table.size() && table[id.index].rect && table[id.index].generation == id.generation) {
        return table[id.index].rect;
    }
    auto* rt = object.GetComponent<RectTransform>();
    // A miss is not stored, so a RectTransform added later is still found.
    if (rt) {
        Remember(object, rt);
    }
    return rt;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    // The cached parent is looked up again after reparenting, and also while it is null, so a
    // parent that gains a RectTransform later is picked up.
    if (parent != _parentTransform || !_parentRect) {
        _parentTransform = parent;
        _parentRect = Ref<RectTransform>(parent ? Find(parent->GetGameObject()) : nullptr);
    }
    return _parentRect.Get();
}

// Lists the object's UI components by kind so that per-frame passes avoid repeated casts. Disabled
// components are listed too, so users of the lists must check the owner's state.
const UiParts& RectTransform::Parts() const {
    const GameObject& object = GetGameObject();
    const auto& components = object.Components();
    const std::int64_t frame = Time::FrameCount();
    // A changed count is noticed at once. The last component's id is compared only once per frame,
    // which catches a replacement that leaves the count the same.
    if (components.size() == _parts.componentCount && frame == _parts.checkedFrame) {
        return _parts;
    }
    const ObjectId last = components.back()->Id(); // never empty: this component is in it
    _parts.checkedFrame = frame;
    if (components.size() == _parts.componentCount && last == _parts.lastComponent) {
        return _parts;
    }
    _parts.graphics.clear();
    _parts.selectables.clear();
    _parts.layoutElements.clear();
    _parts.layoutControllers.clear();
    _parts.layoutIgnorers.clear();
    _parts.canvas = nullptr;
    _parts.group = nullptr;
    _parts.mask = nullptr;
    _parts.rectMask = nullptr;
    for (const auto& owned : object.Components()) {
        Component& c = *owned;
        if (auto* graphic = dynamic_cast<Graphic*>(&c)) {
            _parts.graphics.push_back(graphic);
        }
        if (auto* selectable = dynamic_cast<Selectable*>(&c)) {
            _parts.selectables.push_back(selectable);
        }
        AddPart(_parts.layoutElements, c);
        AddPart(_parts.layoutIgnorers, c);
        // Own-rect controllers go in first and the second loop adds the rest, so an object's own
        // size is settled before a group on it arranges the children.
        if (auto* controller = dynamic_cast<ILayoutController*>(&c);
            controller && controller->ControlsOwnRect()) {
            _parts.layoutControllers.push_back({controller, &c});
        }
        // The first component of a kind wins; later ones on the same object are ignored.
        if (!_parts.canvas) {
            _parts.canvas = dynamic_cast<Canvas*>(&c);
        }
        if (!_parts.group) {
            _parts.group = dynamic_cast<CanvasGroup*>(&c);
        }
        if (!_parts.mask) {
            _parts.mask = dynamic_cast<Mask*>(&c);
        }
        if (!_parts.rectMask) {
            _parts.rectMask = dynamic_cast<RectMask2D*>(&c);
        }
    }
    for (const auto& owned : object.Components()) {
        if (auto* controller = dynamic_cast<ILayoutController*>(owned.get());
            controller && !controller->ControlsOwnRect()) {
            _parts.layoutControllers.push_back({controller, owned.get()});
        }
    }
    _parts.componentCount = components.size();
    _parts.lastComponent = last;
    return _parts;
}

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta) {
    // Layout groups set the same values every frame: an unchanged rect costs nothing.
    if (anchorMin == _anchorMin && anchorMax == _anchorMax && pivot == _pivot &&
        anchoredPosition == _anchoredPosition && sizeDelta == _sizeDelta) {
        return;
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    // Writes only this element's Transform; the children are not visited.
    Sync();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Set(v, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Set(_anchorMin, v, _pivot, _anchoredPosition, _sizeDelta);
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Set(min, max, _pivot, _anchoredPosition, _sizeDelta);
}
void RectTransform::SetPivot(glm::vec2 v) {
    Set(_anchorMin, _anchorMax, v, _anchoredPosition, _sizeDelta);
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Set(_anchorMin, _anchorMax, _pivot, v, _sizeDelta);
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Set(_anchorMin, _anchorMax, _pivot, _anchoredPosition, v);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Moves the lower-left corner and keeps the upper-right one. With pivot 0.5 and an offset of
    // 10, the position moves 5 and the size shrinks by 10, so the left edge moves 10 and the right
    // edge 0.
    const glm::vec2 offset = v - OffsetMin();
    Set(_anchorMin, _anchorMax, _pivot, _anchoredPosition + offset * (glm::vec2(1.f) - _pivot),
        _sizeDelta - offset);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    // The mirror case: growing by the offset and moving by offset * pivot keeps the lower-left
    // corner in place.
    const glm::vec2 offset = v - OffsetMax();
    Set(_anchorMin, _anchorMax, _pivot, _anchoredPosition + offset * _pivot, _sizeDelta + offset);
}

void RectTransform::Stretch() {
    // With zero position and zero size delta the element fills its parent whatever its pivot, so
    // the pivot can stay.
    Set(glm::vec2(0.f), glm::vec2(1.f), _pivot, glm::vec2(0.f), glm::vec2(0.f));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    glm::vec2 anchorMin = _anchorMin;
    glm::vec2 anchorMax = _anchorMax;
    glm::vec2 sizeDelta = _sizeDelta;
    glm::vec2 position = _anchoredPosition;
    // Both anchors meet on the chosen edge, so the size delta becomes the full size on this axis
    // and no longer follows the parent. The other axis keeps its values.
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, with y up. Top with inset 10, size 40 and pivot 0.5 gives
    // -10 - 20 = -30, which puts the top edge 10 below the parent's.
    position[axis] = end ? -inset - size * (1.f - _pivot[axis]) : inset + size * _pivot[axis];
    Set(anchorMin, anchorMax, _pivot, position, sizeDelta);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    glm::vec2 sizeDelta = _sizeDelta;
    // Takes off the part the anchors already span: size 150 in a parent of 200 with anchors 0 and
    // 1 gives -50. If the parent is resized later, the size changes with it.
    sizeDelta[a] = size - ParentSize()[a] * (_anchorMax[a] - _anchorMin[a]);
    Set(_anchorMin, _anchorMax, _pivot, _anchoredPosition, sizeDelta);
}

UiRect RectTransform::Rect() const {
    const RectTransform* parent = ParentRectTransform();
    // Without a parent RectTransform the anchors span nothing, and the size is the size delta
    // alone.
    return RectIn(parent ? parent->Rect() : UiRect{});
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    const glm::vec2 size = parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The rect's origin is the pivot: 100 x 40 with a centred pivot gives x = -50 and y = -20.
    return UiRect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Rect().Size() : glm::vec2(0.f);
}

void RectTransform::SyncTransform(const UiRect& parentRect) {
    Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    // A Transform moved from outside since the last write is taken as a move of the element. This
    // must come before the target is computed, or the write below would undo that move.
    if (_hasWritten && (local.x != _written.x || local.y != _written.y)) {
        _anchoredPosition += glm::vec2(local) - _written;
    }
    const glm::vec2 parentSize = parentRect.Size();
    // The point between the anchors that the anchored position is measured from, relative to the
    // parent's pivot. In a parent 200 wide with a centred pivot, anchors at 1 give -100 + 200 =
    // 100, and an anchored position of -30 puts the element at 70.
    const glm::vec2 reference =
        parentRect.Min() + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    const glm::vec2 target = reference + _anchoredPosition;
    // Layout decides only x and y; z keeps the value it had.
    t.SetLocalPosition(glm::vec3(target, local.z));
    _written = target;
    _hasWritten = true;
}

void RectTransform::Sync() {
    const RectTransform* parent = ParentRectTransform();
    SyncTransform(parent ? parent->Rect() : UiRect{});
}

void RectTransform::SyncChain() const {
    // Depth is small (a UI tree is a handful of levels), so walking up once per level is fine.
    std::array<RectTransform*, 64> chain{};
    std::size_t n = 0;
    // Gathers this element and the RectTransforms above it, stopping at a parent without one or
    // when the array is full. The second loop goes back down from the outermost.
    for (auto* rt = const_cast<RectTransform*>(this); rt && n < chain.size();
         rt = rt->ParentRectTransform()) {
        chain[n++] = rt;
    }
    while (n > 0) {
        chain[--n]->Sync();
    }
}

glm::mat4 RectTransform::LocalToWorld() const {
    // Parents may have been resized since this Transform was last written, so the matrix is read
    // only after the sync.
    SyncChain();
    return GetTransform().LocalToWorldMatrix();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const glm::mat4 m = LocalToWorld();
    const UiRect r = Rect();
    const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.f, 1.f)); };
    // In the element's own axes, the order is bottom-left, top-left, top-right, bottom-right.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

glm::vec2 RectTransform::LocalPointToScreenPoint(glm::vec2 local) const {
    return glm::vec2(LocalToWorld() * glm::vec4(local, 0.f, 1.f));
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    // Screen space looks straight down the z axis, so the element's plane maps to the screen by
    // the x and y rows of its matrix: solve that 2 x 2 system.
    const glm::mat4 m = LocalToWorld();
    const glm::vec2 ax(m[0]);
    const glm::vec2 ay(m[1]);
    const glm::vec2 t(m[3]);
    const float det = ax.x * ay.y - ay.x * ax.y;
    // An element scaled to nothing or turned edge-on covers no screen area and has no single
    // answer; local is then left unchanged.
    if (std::abs(det) < 1e-8f) {
        return false;
    }
    const glm::vec2 d = screen - t;
    // Cramer's rule: with scale 2 and translation (100, 50), the screen point (120, 70) gives d =
    // (20, 20), det = 4 and local = (10, 10).
    local = glm::vec2((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // Testing in local space follows the element's rotation and scale. The solve must come first,
    // since local is unset when it fails.
    return ScreenPointToLocalPoint(screen, local) && Rect().Contains(local);
}

glm::vec2 RectTransform::ScreenCenter() const {
    // Uses the middle of the rect, which differs from the pivot unless the pivot is centred.
    return LocalPointToScreenPoint(Rect().Center());
}

Canvas* RectTransform::GetCanvas() const {
    // The search starts at this object and follows Transform parents, so objects without a
    // RectTransform do not end it. A disabled canvas is passed over in favour of one further up.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const RectTransform* rt = Find(t->GetGameObject());
        if (auto* canvas = rt ? rt->Parts().canvas : nullptr; canvas && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace stopgo::platform
