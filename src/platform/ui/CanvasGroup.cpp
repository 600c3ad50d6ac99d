#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace stopgo::platform {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::Apply(Effective& inherited) const {
    if (_ignoreParentGroups) {
        inherited = Effective{};
    }
    inherited.alpha *= _alpha;
    inherited.interactable = inherited.interactable && _interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && _blocksRaycasts;
}

CanvasGroup::Effective CanvasGroup::For(const GameObject& object) {
    // Alpha multiplies and the flags AND, so the order of folding does not matter; a group that
    // ignores its parents ends the walk.
    Effective result;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const auto* rt = RectTransform::Find(t->GetGameObject());
        const auto* group = rt ? rt->Parts().group : nullptr;
        if (group && group->Enabled()) {
            result.alpha *= group->_alpha;
            result.interactable = result.interactable && group->_interactable;
            result.blocksRaycasts = result.blocksRaycasts && group->_blocksRaycasts;
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return result;
}

} // namespace stopgo::platform
