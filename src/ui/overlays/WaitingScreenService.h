#pragma once

#include "frame/connectivity/IWaitingScreenService.h"
#include "platform/scene/Object.h"

namespace stopgo::frame {
class TimeService;
}

namespace stopgo::ui {

class WaitingScreen;
class WaitingScreenFactory;

// Covers the game while the network is unreachable: shows the waiting screen, stops game time
// (time scale 0) and lifts a held finger; hiding uncovers it and restarts game time, and does
// nothing at all when the screen was never shown. The screen takes every touch while it is up.
class WaitingScreenService final : public frame::IWaitingScreenService {
public:
    WaitingScreenService(WaitingScreenFactory& waitingScreenFactory, frame::TimeService& timeService);

    void ShowScreen() override;
    void HideScreen() override;

    // The screen once shown; null before that or without its template.
    WaitingScreen* Screen() const;

private:
    WaitingScreenFactory& _waitingScreenFactory;
    frame::TimeService& _timeService;
    platform::Ref<WaitingScreen> _waitingScreen;
    bool _created = false; // a show happened, with or without the screen's template
};

} // namespace stopgo::ui
