/*
 * Fades a canvas group's alpha through a tween that checks on each access that the group still
 * exists. Touch handling is a separate switch, so a caller can stop touches before the fade has
 * ended.
 */
#include "ui/base/GroupFade.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace stopgo::ui {

using namespace platform;

Tween GroupFade::To(CanvasGroup& group, float alpha, float duration) {
    const Ref<CanvasGroup> target(group);
    Tween tween = Tweens::To([target] { return target ? target->Alpha() : 0.f; },
                             [target](float value) {
                                 if (auto* g = target.Get()) {
                                     g->SetAlpha(value);
                                 }
                             },
                             alpha, duration);
    // A starting value only: BasePopup's fade-out calls SetTarget again with the popup itself.
    tween.SetTarget(group.GetGameObject());
    return tween;
}

void GroupFade::SetTakesTouches(CanvasGroup& group, bool takesTouches) {
    group.SetInteractable(takesTouches);
    group.SetBlocksRaycasts(takesTouches);
}

} // namespace stopgo::ui
