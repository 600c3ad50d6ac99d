#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/CanvasDrawItem.h"
#include "platform/ui/CanvasRenderMode.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiHitEntry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// The root of a UI tree. A root canvas covers the screen: its rect is the screen size divided by
// its scale factor (from a CanvasScaler beside it, else 1), and UI world space is screen pixels.
// Each drawing canvas (a root one, or a nested one with override sorting) has its own draw list;
// canvases draw in ascending sorting order, equal orders in creation order. A nested canvas without
// override sorting draws with its parent; disabling it hides its subtree.
class Canvas final : public UiBehaviour {
public:
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    // The camera a camera-mode canvas is drawn through (the renderer's business; layout is the same).
    Component* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Component* camera) { _camera = Ref<Component>(camera); }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on) { _overrideSorting = on; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Screen pixels per canvas unit (the root canvas's).
    float ScaleFactor() const;
    // Whether it builds a draw list of its own.
    bool IsDrawingCanvas() const { return IsRootCanvas() || _overrideSorting; }

    // What it drew in the last UI phase (screen pixels); empty for a canvas that draws with its parent.
    const UiDrawList& DrawList() const { return _drawList; }
    const std::vector<UiHitEntry>& HitEntries() const { return _hits; }

    // The UI phase's layout and drawing: lays every canvas out and rebuilds the draw lists of those
    // whose geometry changed (EventSystem::Tick calls it).
    static void UpdateCanvases();
    // Lays every root canvas out now, for code that reads rects right after changing layouts.
    static void ForceUpdateCanvases();
    // The drawing canvases of the last update, bottom to top (valid until the next update; a
    // canvas disabled since is already left out).
    static const std::vector<Canvas*>& DrawOrder();
    // The drawing canvases as they are now, bottom to top (what the next update will draw).
    static void CollectDrawingCanvases(std::vector<Canvas*>& out);

    ~Canvas() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasPass;

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Component> _camera;
    float _planeDistance = 100.f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::uint64_t _sequence = 0;

    UiDrawList _drawList;
    std::vector<UiHitEntry> _hits;
    std::vector<CanvasDrawItem> _items;
    std::uint64_t _hash = 0;
};

} // namespace stopgo::platform
