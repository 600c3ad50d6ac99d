/*
 * Recolours an ad button's graphics by whether a rewarded ad is loaded. Enabling applies the state
 * at once and starts a routine that polls the ads service; disabling stops the routine. SetState
 * is virtual, so a derived class receives the same refreshes.
 */
#include "ui/ads/AdsGraphicsTester.h"

#include "frame/services/IAdsService.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace stopgo::ui {

AdsGraphicsTester::AdsGraphicsTester(std::vector<ChangableGraphic> graphics, float sleepTime)
    : _sleepTime(sleepTime), _changableGraphics(std::move(graphics)) {}

void AdsGraphicsTester::Construct(frame::IAdsService& adsService) {
    _adsService = &adsService;
}

void AdsGraphicsTester::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &AdsGraphicsTester::Construct);
}

// Before the service is injected this counts as no ad, so the graphics take their disabled
// colours.
bool AdsGraphicsTester::RewardedLoaded() const {
    return _adsService && _adsService->IsRewardedLoaded();
}

void AdsGraphicsTester::SetState(bool enabled) {
    for (ChangableGraphic& entry : _changableGraphics) {
        if (auto* graphic = entry.Graphic.Get()) {
            graphic->SetColor(enabled ? entry.NormalColor : entry.DisabledColor);
        }
    }
}

void AdsGraphicsTester::OnEnable() {
    SetState(RewardedLoaded());
    // Stopping the earlier routine first keeps a repeated enable from leaving two polling loops
    // running.
    StopRoutine(_updateCor);
    _updateCor = StartRoutine(Check(this));
}

void AdsGraphicsTester::OnDisable() {
    StopRoutine(_updateCor);
    // A hidden button is left in its normal look.
    SetState(true);
}

platform::Routine AdsGraphicsTester::Check(AdsGraphicsTester* self) {
    while (self->GetGameObject().ActiveInHierarchy()) {
        // The wait comes first because OnEnable has just applied the current state.
        co_await platform::Seconds{self->_sleepTime};
        self->SetState(self->RewardedLoaded());
    }
}

} // namespace stopgo::ui
