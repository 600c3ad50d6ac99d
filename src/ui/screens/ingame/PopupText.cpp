/*
 * Plays one floating text: the root is pinned to a projected world point or left where it is,
 * while the body inside it rises and fades. Keeping the two movements on separate rects lets the
 * follow and the rise run together without overwriting each other. The end of the fade sequence
 * decommissions the popup, which resets it and hands it back to its pool.
 */
#include "ui/screens/ingame/PopupText.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::ui {

using namespace platform;

PopupText::PopupText(const Parts& parts)
    : _text(parts.text), _body(parts.body), _duration(parts.duration), _distance(parts.distance) {}

RectTransform& PopupText::Root() {
    return RectTransform::Of(GetGameObject());
}

void PopupText::SetText(std::string_view text) {
    if (auto* t = _text.Get()) {
        t->SetText(text);
    }
}

void PopupText::SetColor(glm::vec4 color) {
    if (auto* t = _text.Get()) {
        t->SetColor(color);
    }
}

bool PopupText::WorldToLocalPoint(glm::vec3 world, const RectTransform& rect, glm::vec2& local) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A depth of zero or less means the point isn't in front of the camera. The rect is then not
    // asked, and local keeps the caller's value.
    return screen.z > 0.f && rect.ScreenPointToLocalPoint(glm::vec2(screen), local);
}

void PopupText::Play(glm::vec3 worldPosition, glm::vec2 offset) {
    _worldPosition = worldPosition;
    _offset = offset;
    _followWorldPosition = true;
    // Placed right away, so the text doesn't start at the spot of its previous use.
    Follow();
    Animate();
}

void PopupText::Play() {
    _followWorldPosition = false;
    Animate();
}

void PopupText::LateUpdate() {
    if (_followWorldPosition) {
        Follow();
    }
}

void PopupText::Follow() {
    auto& root = Root();
    const RectTransform* parent = root.ParentRectTransform();
    glm::vec2 local(0.f);
    // When the point can't be projected, the root keeps its last position.
    if (parent && WorldToLocalPoint(_worldPosition, *parent, local)) {
        root.SetAnchoredPosition(local + _offset);
    }
}

void PopupText::Animate() {
    auto* body = _body.Get();
    if (!body) {
        return;
    }
    // Tweens of an earlier Play must end here: the old fade would otherwise run its callback and
    // pool the popup in the middle of the new animation.
    _rise.Kill();
    _fade.Kill();
    body->SetAlpha(1.f);
    // The tweens hold Refs and test them on each call, so a destroyed body is skipped.
    const Ref<RectTransform> rect(RectTransform::Of(body->GetGameObject()));
    rect->SetAnchoredPosition(glm::vec2(0.f));
    _rise = Tweens::To([rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0.f); },
                       [rect](glm::vec2 position) {
                           if (auto* r = rect.Get()) {
                               r->SetAnchoredPosition(position);
                           }
                       },
                       _distance, _duration);
    _rise.SetTarget(GetGameObject());
    const Ref<CanvasGroup> group(body);
    const Ref<PopupText> self(this);
    _fade = Tweens::CreateSequence();
    _fade.SetTarget(GetGameObject());
    // With a duration of 0.5 s: 0.25 s fully opaque, 0.25 s fading, then 0.15 s invisible before
    // the callback, 0.65 s in total.
    _fade.AppendInterval(_duration * 0.5f);
    _fade.Append(Tweens::To([group] { return group ? group->Alpha() : 0.f; },
                            [group](float alpha) {
                                if (auto* g = group.Get()) {
                                    g->SetAlpha(alpha);
                                }
                            },
                            0.f, _duration * 0.5f));
    _fade.AppendInterval(0.15f);
    _fade.AppendCallback([self] {
        if (auto* popup = self.Get()) {
            popup->Decommission();
        }
    });
}

void PopupText::Commission() {
    GetGameObject().SetActive(true);
}

void PopupText::Decommission() {
    GetGameObject().SetActive(false);
    _followWorldPosition = false;
    _rise.Kill();
    _fade.Kill();
    if (auto* body = _body.Get()) {
        body->SetAlpha(1.f);
    }
    // Comes last, once the popup is hidden, its tweens are dead and its alpha is back to 1 for the
    // next use.
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::ui
