/*
 * Stacks two circles and a text mark in one box and returns that box's object, which a
 * NotificationView then switches on and off as its root.
 */
#include "ui/badges/NotificationBadge.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UiKit.h"
#include "ui/widgets/UiPalette.h"

namespace stopgo::ui {

using namespace platform;

GameObject& NotificationBadge::Build(Transform& parent, glm::vec2 position, float size) {
    auto& rim = UiKit::Box(parent, "Badge", position, glm::vec2(size));
    UiKit::Icon(rim.GetTransform(), "Rim", "Circle", {0.f, 0.f}, glm::vec2(size), UiPalette::kWhite);
    // Ten units smaller than the rim, leaving 5 units of white on each side: at size 56 the dot is
    // 46 wide.
    UiKit::Icon(rim.GetTransform(), "Dot", "Circle", {0.f, 0.f}, glm::vec2(size - 10.f),
                UiPalette::kBadgeRed);
    UiKit::Label(rim.GetTransform(), "Mark", "!", size * 0.62f, UiPalette::kWhite);
    rim.GetGameObject().SetActive(false);
    return rim.GetGameObject();
}

} // namespace stopgo::ui
