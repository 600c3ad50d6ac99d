#include "frame/connectivity/TimeService.h"

#include "platform/core/Time.h"

namespace stopgo::frame {

void TimeService::Pause() {
    platform::Time::SetTimeScale(0.f);
}

void TimeService::Resume() {
    platform::Time::SetTimeScale(1.f);
}

} // namespace stopgo::frame
