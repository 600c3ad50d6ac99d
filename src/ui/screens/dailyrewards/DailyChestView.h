/*
 * Declares the chest part of a day card, which joins three things: the chest's own visibility, the
 * rays, and a tooltip holding the contents. Setters come from the card, while presses arrive
 * through the pointer handler interface.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerDownHandler.h"

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

class DailyChestTooltip;

// The chest of a chest day: a press shows (or hides) what is inside.
class DailyChestView final : public platform::Component, public platform::IPointerDownHandler {
public:
    DailyChestView(DailyChestTooltip& tooltip, platform::GameObject& rays);

    void SetActive(bool active);
    void SetSkin(bool shown);
    void SetCoins(int coins);
    void SetRays(bool on);
    // Null when the ref no longer yields a tooltip, so callers have to check.
    DailyChestTooltip* Tooltip() const { return _tooltip.Get(); }

    void OnPointerDown(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    platform::Ref<DailyChestTooltip> _tooltip;
    platform::Ref<platform::GameObject> _rays;
};

} // namespace stopgo::ui
