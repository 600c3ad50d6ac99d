/*
 * Keeps the colours and version counter that drawn elements share; the canvas hashes the version,
 * so a colour setter raises it only when the value differs and thus avoids needless rebuilds.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

void Graphic::Awake() {
    UiBehaviour::Awake();
    // Called only to fill the cached _rect early.
    GetRectTransform();
}

void Graphic::SetColor(glm::vec4 color) {
    if (color != _color) {
        _color = color;
        SetDirty();
    }
}

void Graphic::SetAlpha(float alpha) {
    SetColor(glm::vec4(glm::vec3(_color), alpha));
}

void Graphic::SetTransitionColor(glm::vec4 color) {
    if (color != _transition) {
        _transition = color;
        SetDirty();
    }
}

RectTransform& Graphic::GetRectTransform() {
    if (!_rect) {
        _rect = Ref<RectTransform>(&RectTransform::Of(GetGameObject()));
    }
    return *_rect;
}

Canvas* Graphic::GetCanvas() const {
    const auto* rt = RectTransform::Find(GetGameObject());
    return rt ? rt->GetCanvas() : nullptr;
}

glm::vec4 Graphic::DrawColor(const UiGraphicContext& context) const {
    // With a colour alpha of 1, a transition alpha of 0.5 and a group alpha of 0.5, the result is
    // 0.25; the group leaves red, green and blue alone.
    glm::vec4 c = _color * _transition;
    c.w *= context.groupAlpha;
    return c;
}

} // namespace stopgo::platform
