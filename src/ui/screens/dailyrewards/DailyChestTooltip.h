#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class GameObject;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// The bubble over a chest telling what is inside: a skin, coins, or both. Any touch after the one
// that opened it closes it.
class DailyChestTooltip final : public platform::Component {
public:
    DailyChestTooltip(platform::GameObject& skinView, platform::GameObject& coinsView,
                      platform::Text& coinsText);

    bool IsShown() const;
    void SetSkin(bool shown);
    // The coins part shows for an amount above 0.
    void SetCoins(int coins);
    void Toggle();
    void Hide();

protected:
    void OnEnable() override;

private:
    static platform::Routine HideOnNextTouch(DailyChestTooltip* self);

    platform::Ref<platform::GameObject> _skinView;
    platform::Ref<platform::GameObject> _coinsView;
    platform::Ref<platform::Text> _coinsText;
};

} // namespace stopgo::ui
