#include "ui/base/BasePopup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/base/GroupFade.h"

#include <utility>

namespace stopgo::ui {

using namespace platform;

void BasePopup::Show() {
    _isVisible = true;
    DoFadeIn();
}

void BasePopup::Hide() {
    _isVisible = false;
    DoFadeOut();
}

void BasePopup::DoFadeIn() {
    GetGameObject().SetActive(true);
    SetAlpha(0.f);
    if (auto* group = _cg.Get()) {
        GroupFade::SetTakesTouches(*group, true);
    }
    // The close fade too: a popup shown again while it fades out stays open.
    _fadeOut.Kill();
    _fadeIn.Kill();
    auto* group = _cg.Get();
    if (group && _fadeInDuration > 0.f) {
        _fadeIn = GroupFade::To(*group, 1.f, _fadeInDuration);
    } else {
        SetAlpha(1.f);
    }
}

void BasePopup::DoFadeOut() {
    SetAlpha(1.f);
    if (auto* group = _cg.Get()) {
        // From the first frame of the close, touches reach what lies under the popup.
        GroupFade::SetTakesTouches(*group, false);
    }
    _fadeIn.Kill();
    _fadeOut.Kill();
    auto* group = _cg.Get();
    if (group && _fadeOutDuration > 0.f) {
        Ref<BasePopup> self(this);
        // Held by the popup: a popup gone before the fade ends never runs its close actions.
        _fadeOut = GroupFade::To(*group, 0.f, _fadeOutDuration);
        _fadeOut.SetTarget(*this).OnComplete([self] {
            if (auto* popup = self.Get()) {
                popup->OnFadeOutComplete();
            }
        });
    } else {
        OnFadeOutComplete();
    }
}

void BasePopup::OnFadeOutComplete() {
    GetGameObject().SetActive(false);
    // Taken first: a close action that reopens this popup adds one that this close does not run.
    auto actions = std::exchange(_onClose, {});
    for (auto& action : actions) {
        action();
    }
}

void BasePopup::OnDestroy() {
    _fadeIn.Kill();
    _fadeOut.Kill();
}

void BasePopup::AddOnClose(std::function<void()> onClose) {
    if (onClose) {
        _onClose.push_back(std::move(onClose));
    }
}

void BasePopup::SetAsLastSibling() {
    GetTransform().SetAsLastSibling();
}

void BasePopup::SetCanvasGroup(CanvasGroup& group) {
    _cg = Ref<CanvasGroup>(group);
}

void BasePopup::SetFadeDurations(float fadeIn, float fadeOut) {
    _fadeInDuration = fadeIn;
    _fadeOutDuration = fadeOut;
}

void BasePopup::SetAlpha(float alpha) {
    if (auto* group = _cg.Get()) {
        group->SetAlpha(alpha);
    }
}

} // namespace stopgo::ui
