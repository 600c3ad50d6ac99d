#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Button;
class GameObject;
} // namespace stopgo::platform

namespace stopgo::ui {

class RateUsPopup;

// One star of the rate-us popup: a tap selects it (and every star left of it).
class RateUsStar final : public platform::Component {
public:
    RateUsStar(platform::Button& button, platform::GameObject& enabledStar);

    void SetRateUsScreen(RateUsPopup& popup);
    void SelectStar();
    void EnableStar();
    void DisableStar();
    bool IsEnabled() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> _enabledStar;
    platform::Ref<RateUsPopup> _rateUsScreen;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
