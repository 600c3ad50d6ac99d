#pragma once

#include "platform/scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stopgo::platform {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Mask;
class RectMask2D;
class Selectable;

// The UI components of one object, found once per change of its component list, so the per-frame
// passes never search components by type (which is slow). Owners are kept beside the interfaces
// to check that they are active and enabled.
struct UiParts {
    template <class I> struct Part {
        I* part = nullptr;
        const Component* owner = nullptr;
    };

    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;
    std::vector<Part<ILayoutElement>> layoutElements;
    std::vector<Part<ILayoutController>> layoutControllers; // own-rect controllers first
    std::vector<Part<ILayoutIgnorer>> layoutIgnorers;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    // The component list these were found in: its size and last component. Any addition puts a
    // never-seen id last and any removal alone shrinks it, so this pair tells every change.
    std::size_t componentCount = static_cast<std::size_t>(-1);
    ObjectId lastComponent;
    // Components leave only at the end of a frame (or with their object), so within one frame an
    // unchanged count is enough and the last id is read once.
    std::int64_t checkedFrame = -1;
};

} // namespace stopgo::platform
