/*
 * Turns a subclass's CheckState answer into the root's active flag; once the root is gone, updates
 * do nothing and IsShown is false.
 */
#include "ui/badges/NotificationView.h"

#include "platform/scene/GameObject.h"

namespace stopgo::ui {

void NotificationView::UpdateState() {
    if (auto* root = _root.Get()) {
        root->SetActive(CheckState());
    }
}

bool NotificationView::IsShown() const {
    const auto* root = _root.Get();
    return root && root->ActiveSelf();
}

NotificationView::NotificationView(platform::GameObject& root) : _root(root) {}

} // namespace stopgo::ui
