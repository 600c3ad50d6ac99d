#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiGraphicContext.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace stopgo::platform {

class Canvas;
class RectTransform;

// Base of everything a canvas draws (images, texts, particles). A graphic has a colour, takes
// touches when it is a raycast target, and fills the canvas's draw list from its rect. Every change
// of what it draws calls SetDirty, so a canvas whose graphics did not change keeps its draw list.
class Graphic : public UiBehaviour {
public:
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color);
    // Sets the colour's alpha only (fades).
    void SetAlpha(float alpha);

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // The colour multiplier of a selectable's state (kept apart from Color, which stays the game's).
    glm::vec4 TransitionColor() const { return _transition; }
    void SetTransitionColor(glm::vec4 color);

    RectTransform& GetRectTransform();
    Canvas* GetCanvas() const;

    void SetDirty() { ++_version; }
    std::uint64_t Version() const { return _version; }

    // Canvas side: brings cached state (a text's layout) up to date for its rect and the canvas scale.
    virtual void PrepareForDraw(const UiRect& /*rect*/, float /*pixelsPerUnit*/) {}
    // Canvas side: adds the graphic's geometry.
    virtual void Populate(UiDrawList& list, const UiGraphicContext& context) const = 0;
    // The local area everything it draws lies in (its rect unless it spills over), so a mask can
    // skip it when that is clipped away; nullopt when it cannot tell.
    virtual std::optional<UiRect> LocalDrawBounds(const UiRect& rect) const { return rect; }

protected:
    void Awake() override;
    // Colour x transition colour x group alpha: what the vertices get.
    glm::vec4 DrawColor(const UiGraphicContext& context) const;

private:
    glm::vec4 _color{1.f};
    glm::vec4 _transition{1.f};
    bool _raycastTarget = true;
    std::uint64_t _version = 1;
    Ref<RectTransform> _rect;
};

} // namespace stopgo::platform
