#include "ui/overlays/WaitingScreenService.h"

#include "frame/connectivity/TimeService.h"
#include "gameplay/input/InputController.h"
#include "ui/overlays/WaitingScreen.h"
#include "ui/overlays/WaitingScreenFactory.h"

namespace stopgo::ui {

WaitingScreenService::WaitingScreenService(WaitingScreenFactory& waitingScreenFactory,
                                           frame::TimeService& timeService)
    : _waitingScreenFactory(waitingScreenFactory), _timeService(timeService) {}

void WaitingScreenService::ShowScreen() {
    WaitingScreen* screen = _waitingScreenFactory.GetOrCreateScreen();
    _waitingScreen = platform::Ref<WaitingScreen>(screen);
    _created = true;
    if (screen) {
        screen->Show();
    }
    _timeService.Pause();
    // A finger held when the network dropped counts as lifted, so the character stops. The input
    // clears its own held flag on its next frame, as it ignores touches while offline.
    if (gameplay::InputController::PointerDownActive()) {
        gameplay::InputController::PointerUpInvoke();
    }
}

void WaitingScreenService::HideScreen() {
    if (!_created) {
        return;
    }
    if (auto* screen = _waitingScreen.Get()) {
        screen->Hide();
    }
    _timeService.Resume();
}

WaitingScreen* WaitingScreenService::Screen() const {
    return _waitingScreen.Get();
}

} // namespace stopgo::ui
