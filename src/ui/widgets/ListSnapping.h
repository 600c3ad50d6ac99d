#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "toolkit/update/ILateUpdatable.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace stopgo::platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
class VirtualList;
} // namespace stopgo::platform

namespace stopgo::ui {

class UIRootView;

// Brings a horizontal virtualised list to rest with one cell in the middle of the screen, and
// turns a short swipe into a move of exactly one cell. Sits on the list's scroll view object, so
// it hears the same drags.
class ListSnapping final : public platform::Component,
                           public toolkit::ILateUpdatable,
                           public platform::IBeginDragHandler,
                           public platform::IEndDragHandler {
public:
    ListSnapping(platform::VirtualList& scroller, platform::ScrollRect& scrollRect);

    void Construct(UIRootView& uiRootView);
    void InjectDependencies(platform::di::Scope& scope) override;

    void OnSystemLateUpdate(float deltaTime) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    bool IsFlicking() const { return _flicking; }
    bool IsMoving() const { return _moveTw.IsActive(); }
    // The index, among the list's cells in view, of the cell nearest the screen's middle; -1: none.
    int NearestCellIndex();

    // The index of the smallest distance of a cell's screen x (as a fraction of the screen width)
    // to the middle, the first one on a tie; -1 for no cells.
    static int NearestToMiddle(const std::vector<float>& screenFractions);
    // Whether a distance counts as none at all (relative to its own size, never below a few
    // smallest floats).
    static bool IsZeroDistance(float d);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<platform::GameObject*> ActiveCells() const;
    platform::GameObject* SelectNearestCell();
    void SnapToCell(platform::GameObject& cell, bool forced, std::function<void()> callback);
    void Flick();

    float _scrollDuration = 0.2f;
    float _velocitySnapThreshold = 300.f;
    float _flickThreshold = 0.25f;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<platform::ScrollRect> _scrollRect;
    UIRootView* _uiRootView = nullptr;
    bool _dragging = false;
    double _dragStartTime = 0.0;
    glm::vec2 _dragStartPos{0.f};
    float _dragDuration = 0.f;
    glm::vec2 _dragDirection{0.f};
    bool _flicking = false;
    platform::Ref<platform::GameObject> _nearestCell;
    int _nearestCellIndex = -1;
    platform::Tween _moveTw;
    bool _hasMoveTw = false; // a move is remembered until the next drag begins
    platform::Ref<platform::Transform> _canvasTrm;
};

} // namespace stopgo::ui
