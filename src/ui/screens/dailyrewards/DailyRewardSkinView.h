#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The skin part of a day card (a special skin is drawn at the claim): the shirt and its rays.
class DailyRewardSkinView final : public platform::Component {
public:
    explicit DailyRewardSkinView(platform::GameObject& rays);

    void SetActive(bool active);
    void SetRays(bool on);

private:
    platform::Ref<platform::GameObject> _rays;
};

} // namespace stopgo::ui
