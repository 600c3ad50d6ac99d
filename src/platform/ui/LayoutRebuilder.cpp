/*
 * Walks the active part of a UI tree to list its layout elements and controllers, then makes four
 * sweeps over those lists. The lists are in pre-order, so reading elements backwards handles
 * children before their parents, and reading controllers forwards places parents first. Both lists
 * live in one static scratch object, so a run must not start another run.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace stopgo::platform {

namespace {
// Scratch lists of one pass (raw pointers: nothing is created or destroyed while layout runs).
struct Scratch {
    std::vector<ILayoutElement*> elements;       // pre-order
    std::vector<ILayoutController*> controllers; // pre-order, own-rect controllers first per object
};
Scratch& Lists() {
    static Scratch scratch;
    return scratch;
}
} // namespace

void LayoutRebuilder::Collect(GameObject& object) {
    if (!object.ActiveSelf()) {
        return;
    }
    // An object without a RectTransform adds nothing itself, but its children are still visited.
    if (const auto* rt = RectTransform::Find(object)) {
        auto& lists = Lists();
        const UiParts& parts = rt->Parts();
        for (const auto& [element, owner] : parts.layoutElements) {
            if (owner->IsActiveAndEnabled()) {
                lists.elements.push_back(element);
            }
        }
        for (const auto& [controller, owner] : parts.layoutControllers) {
            if (owner->IsActiveAndEnabled()) {
                lists.controllers.push_back(controller);
            }
        }
    }
    for (auto* child : object.GetTransform().Children()) {
        Collect(child->GetGameObject());
    }
}

void LayoutRebuilder::Run(GameObject& root) {
    auto& lists = Lists();
    lists.elements.clear();
    lists.controllers.clear();
    Collect(root);
    // Without controllers nothing would use the inputs to set a rect, so they are not calculated.
    if (lists.controllers.empty()) {
        return;
    }
    for (auto it = lists.elements.rbegin(); it != lists.elements.rend(); ++it) {
        (*it)->CalculateLayoutInputHorizontal();
    }
    for (auto* controller : lists.controllers) {
        controller->SetLayoutHorizontal();
    }
    // Heights wait until the widths are set, since an element's height can depend on its width, as
    // wrapped text does.
    for (auto it = lists.elements.rbegin(); it != lists.elements.rend(); ++it) {
        (*it)->CalculateLayoutInputVertical();
    }
    for (auto* controller : lists.controllers) {
        controller->SetLayoutVertical();
    }
}

} // namespace stopgo::platform
