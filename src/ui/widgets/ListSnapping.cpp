/*
 * Moves the list's content so that a cell's centre meets the canvas's centre. Each late update,
 * unless a drag or flick is under way, picks the nearest cell and snaps to it once scrolling is
 * slow enough. A quick drag instead goes through Flick, which aims at the neighbouring cell. Both
 * end in SnapToCell, whose tween is remembered in _hasMoveTw until the next drag, so later updates
 * don't start it again. The canvas is taken in OnEnable, so Construct has to come first; without a
 * canvas no snap happens.
 */
#include "ui/widgets/ListSnapping.h"

#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "toolkit/update/UpdateManager.h"
#include "ui/roots/UIRootView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace stopgo::ui {

using namespace platform;

namespace {

// Uses the middle of the rectangle, since an object's position is its pivot, which may lie at an
// edge.
glm::vec3 WorldCenter(const GameObject& object) {
    const RectTransform* rect = RectTransform::Find(object);
    if (!rect) {
        return object.GetTransform().Position();
    }
    const glm::vec2 center = rect->Rect().Center();
    return rect->GetTransform().TransformPoint(glm::vec3(center, 0.f));
}

} // namespace

ListSnapping::ListSnapping(VirtualList& scroller, ScrollRect& scrollRect)
    : _scroller(scroller), _scrollRect(scrollRect) {}

void ListSnapping::Construct(UIRootView& uiRootView) {
    _uiRootView = &uiRootView;
}

void ListSnapping::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &ListSnapping::Construct);
}

void ListSnapping::OnEnable() {
    if (_uiRootView) {
        _canvasTrm = Ref<Transform>(_uiRootView->Canvas().GetTransform());
    }
    toolkit::UpdateManager::StartLateUpdate(this);
}

void ListSnapping::OnDisable() {
    toolkit::UpdateManager::StopLateUpdate(this);
}

// Positions in this vector count active visible rows from 0; they are not indices into the list's
// data.
std::vector<GameObject*> ListSnapping::ActiveCells() const {
    std::vector<GameObject*> cells;
    if (const auto* list = _scroller.Get()) {
        for (const VirtualList::Row& row : list->VisibleRows()) {
            if (auto* object = row.object.Get(); object && object->ActiveInHierarchy()) {
                cells.push_back(object);
            }
        }
    }
    return cells;
}

// Fractions 0.1, 0.45 and 0.9 lie 0.4, 0.05 and 0.4 from the middle, so the result is 1. The
// strict comparison is what keeps the first of equal distances.
int ListSnapping::NearestToMiddle(const std::vector<float>& screenFractions) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < screenFractions.size(); ++i) {
        const float distance = std::abs(0.5f - screenFractions[i]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool ListSnapping::IsZeroDistance(float d) {
    // For a nonzero d the relative term is smaller than d itself, so the fixed floor decides:
    // 0.001 still counts as a distance to move.
    return std::abs(d) <= std::max(1e-6f * std::abs(d), 8.f * std::numeric_limits<float>::min());
}

GameObject* ListSnapping::SelectNearestCell() {
    const std::vector<GameObject*> cells = ActiveCells();
    const float width = static_cast<float>(Device::ScreenWidth());
    std::vector<float> fractions;
    fractions.reserve(cells.size());
    for (const GameObject* cell : cells) {
        const RectTransform* rect = RectTransform::Find(*cell);
        const float x = rect ? rect->ScreenCenter().x : cell->GetTransform().Position().x;
        // A cell at x = 620 on a 1000 wide screen gives 0.62; cells beyond an edge count as lying
        // on it. A zero width makes all fractions 0, and the first cell wins.
        fractions.push_back(width > 0.f ? std::clamp(x / width, 0.f, 1.f) : 0.f);
    }
    const int nearest = NearestToMiddle(fractions);
    if (nearest < 0) {
        return nullptr;
    }
    _nearestCell = Ref<GameObject>(cells[static_cast<std::size_t>(nearest)]);
    _nearestCellIndex = nearest;
    return cells[static_cast<std::size_t>(nearest)];
}

int ListSnapping::NearestCellIndex() {
    return SelectNearestCell() ? _nearestCellIndex : -1;
}

void ListSnapping::OnSystemLateUpdate(float /*deltaTime*/) {
    // Snapping now would work against the finger, or pull a flick back to the cell it is leaving.
    if (_dragging || _flicking) {
        return;
    }
    GameObject* cell = SelectNearestCell();
    const auto* scroll = _scrollRect.Get();
    if (!cell || !scroll) {
        return;
    }
    const float vx = scroll->Velocity().x;
    // Above the threshold the list is still coasting and is left to slow down by itself.
    if (std::isfinite(vx) && std::abs(vx) < _velocitySnapThreshold) {
        SnapToCell(*cell, false, {});
    }
}

void ListSnapping::SnapToCell(GameObject& cell, bool forced, std::function<void()> callback) {
    auto* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    Transform* space = content ? content->GetTransform().Parent() : nullptr;
    auto* canvas = _canvasTrm.Get();
    if (!space || !canvas) {
        return;
    }
    // Both centres are converted to the space of the content's parent, so their difference can be
    // applied directly to the anchored position. A cell at 120 with the centre at 100 gives d =
    // 20, and content at -300 has to go to -320.
    const float cellX = space->InverseTransformPoint(WorldCenter(cell)).x;
    const float centreX = space->InverseTransformPoint(WorldCenter(canvas->GetGameObject())).x;
    const float d = cellX - centreX;
    // A forced snap gets past a remembered move, but not past a zero distance. The callback is
    // dropped on this return and on the forced path.
    if (IsZeroDistance(d) || (_hasMoveTw && !forced)) {
        return;
    }
    // Remaining scroll velocity would keep shifting the content while the tween sets its position.
    scroll->StopMovement();
    // The content's anchored position counts in the units of its parent's space.
    const float target = content->AnchoredPosition().x - d;
    if (forced) {
        _moveTw.Kill();
        content->SetAnchoredPosition({target, content->AnchoredPosition().y});
        return;
    }
    // The tween holds a Ref and checks it on each step, so it does nothing once the content is
    // gone.
    const Ref<RectTransform> container(content);
    _moveTw = Tweens::To([container] { return container ? container->AnchoredPosition().x : 0.f; },
                         [container](float x) {
                             if (auto* c = container.Get()) {
                                 c->SetAnchoredPosition({x, c->AnchoredPosition().y});
                             }
                         },
                         target, _scrollDuration)
                  .SetEase(EaseType::Linear)
                  .SetTarget(*content);
    _hasMoveTw = true;
    if (callback) {
        _moveTw.OnComplete(std::move(callback));
    }
}

void ListSnapping::OnBeginDrag(PointerEventData& eventData) {
    _moveTw.Kill();
    _moveTw = {};
    // Clearing this lets the list snap again after the drag.
    _hasMoveTw = false;
    // A flick's move dies with the drag, and its end would have been what cleared the flag.
    _flicking = false;
    _dragging = true;
    _dragStartTime = Time::UnscaledTimeSinceStart();
    _dragStartPos = eventData.position;
}

void ListSnapping::OnEndDrag(PointerEventData& eventData) {
    _dragging = false;
    _dragDuration = static_cast<float>(Time::UnscaledTimeSinceStart() - _dragStartTime);
    const glm::vec2 delta = eventData.position - _dragStartPos;
    const float length = glm::length(delta);
    // A drag that ends where it began gets a zero direction instead of a division by zero.
    _dragDirection = length > 1e-5f ? delta / length : glm::vec2(0.f);
    // Slower drags start no flick and are left to the late update, which snaps to whichever cell
    // is nearest.
    if (_dragDuration <= _flickThreshold) {
        Flick();
    }
}

void ListSnapping::Flick() {
    if (!SelectNearestCell()) {
        return;
    }
    const std::vector<GameObject*> cells = ActiveCells();
    // Dragging left brings in the next cell: with cell 2 nearest, it aims at 3, and dragging right
    // aims at 1. The index fits this vector because SelectNearestCell has just counted the same
    // active cells.
    const int index = _dragDirection.x < 0.f ? _nearestCellIndex + 1 : _nearestCellIndex - 1;
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        return; // at an end: nothing to move to, and nothing left flicking
    }
    // Set before the snap, so that the completion callback clears it afterwards and late updates
    // hold off meanwhile.
    _flicking = true;
    const Ref<ListSnapping> self(this);
    SnapToCell(*cells[static_cast<std::size_t>(index)], false, [self] {
        if (auto* snapping = self.Get()) {
            snapping->_flicking = false;
        }
    });
    // The snap may not have moved at all (already in place, or a move is remembered).
    if (!_moveTw.IsActive()) {
        _flicking = false;
    }
}

} // namespace stopgo::ui
