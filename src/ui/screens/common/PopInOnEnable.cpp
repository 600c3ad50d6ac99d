/*
 * Each enable restarts a sequence: scale from 0.4 to 1 in 0.35 s, hold, then fade to alpha 0 in
 * 0.4 s. Disabling kills it and restores the scale, while the alpha is restored by the next
 * enable.
 */
#include "ui/screens/common/PopInOnEnable.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace stopgo::ui {

using namespace platform;

void PopInOnEnable::OnEnable() {
    auto* group = GetGameObject().GetComponent<CanvasGroup>();
    // Without a group to fade, nothing is played and the scale is left alone.
    if (!group) {
        return;
    }
    group->SetAlpha(1.f);
    const Ref<Transform> transform(GetTransform());
    GetTransform().SetLocalScale(glm::vec3(0.4f));
    const Ref<CanvasGroup> fade(group);
    _show = Tweens::CreateSequence();
    _show.SetTarget(GetGameObject());
    _show.Append(Tweens::Scale(transform, 1.f, 0.35f).SetEase(EaseType::OutBack));
    _show.AppendInterval(_hold);
    // The lambdas hold a Ref, so a group destroyed during the fade reads as 0 and is not written
    // to.
    _show.Append(Tweens::To([fade] { return fade ? fade->Alpha() : 0.f; },
                            [fade](float alpha) {
                                if (auto* g = fade.Get()) {
                                    g->SetAlpha(alpha);
                                }
                            },
                            0.f, 0.4f));
}

void PopInOnEnable::OnDisable() {
    _show.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.f));
}

} // namespace stopgo::ui
