#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class GameObject;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// The coins part of a day card: the amount and the rays behind it.
class DailyRewardCoinsView final : public platform::Component {
public:
    DailyRewardCoinsView(platform::Text& amountText, platform::GameObject& rays);

    void SetActive(bool active);
    void SetAmount(int amount);
    void SetRays(bool on);

private:
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::GameObject> _rays;
};

} // namespace stopgo::ui
