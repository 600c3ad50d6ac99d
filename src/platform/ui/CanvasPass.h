#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

class Canvas;
class GameObject;
class RectTransform;

// One canvas's part of the UI phase: sizing a root canvas to the screen, the layout pass, and the
// walk that syncs every rect, finds what is drawn and what takes touches (in sibling order, through
// canvas groups and masks) and rebuilds the draw list when any of it changed.
class CanvasPass {
public:
    static void ConfigureRoot(Canvas& canvas);
    static void Layout(Canvas& canvas);
    static void Build(Canvas& canvas);

private:
    struct WalkState {
        glm::mat4 world{1.f};
        UiRect rect;
        CanvasGroup::Effective group;
        UiClip clip;
    };
    static void Visit(Canvas& canvas, GameObject& object, const WalkState& parent, float pixelsPerUnit,
                      std::uint64_t& hash);
    static void VisitContent(Canvas& canvas, const RectTransform& rect, WalkState& state, float pixelsPerUnit,
                             std::uint64_t& hash);
};

} // namespace stopgo::platform
