#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "ui/ads/ChangableGraphic.h"

#include <vector>

namespace stopgo::platform {
class Button;
}
namespace stopgo::frame {
class IAdsService;
}

namespace stopgo::ui {

// Greys out an ad-reward button's graphics while no rewarded ad is loaded, checking every
// sleepTime seconds of game time (the checks pause with the game). Disabled, it leaves the normal
// look. With a button (AdsButtonTester) the button is also made clickable or not.
class AdsGraphicsTester : public platform::Component {
public:
    AdsGraphicsTester(std::vector<ChangableGraphic> graphics, float sleepTime = 1.f);

    void Construct(frame::IAdsService& adsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    virtual void SetState(bool enabled);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Routine Check(AdsGraphicsTester* self);
    bool RewardedLoaded() const;

    float _sleepTime;
    std::vector<ChangableGraphic> _changableGraphics;
    frame::IAdsService* _adsService = nullptr;
    platform::RoutineHandle _updateCor;
};

} // namespace stopgo::ui
