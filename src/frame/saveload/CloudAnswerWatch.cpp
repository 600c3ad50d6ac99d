/*
 * Races one request's answer against a real-time timer, with the ticket number and the _watching
 * flag deciding which of them counts.
 */
#include "frame/saveload/CloudAnswerWatch.h"

#include <utility>

namespace stopgo::frame {

CloudAnswerWatch::CloudAnswerWatch(float timeoutSeconds) : _timeoutSeconds(timeoutSeconds) {}

std::uint64_t CloudAnswerWatch::Begin(std::function<void()> onTimeout) {
    _routines.Stop(_timer);
    _watching = true;
    _onTimeout = std::move(onTimeout);
    // Tickets count up from 1, so a late End or timer of an older request no longer matches.
    const std::uint64_t ticket = ++_ticket;
    _timer = _routines.Start(ExpireAfter(ticket, _timeoutSeconds));
    return ticket;
}

bool CloudAnswerWatch::End(std::uint64_t ticket) {
    if (!_watching || ticket != _ticket) {
        return false;
    }
    _watching = false;
    _onTimeout = nullptr;
    _routines.Stop(_timer);
    return true;
}

platform::Routine CloudAnswerWatch::ExpireAfter(std::uint64_t ticket, float seconds) {
    co_await platform::RealSeconds{seconds};
    if (_watching && ticket == _ticket) {
        // The state is cleared before the callback runs, so End for this ticket already returns
        // false inside it.
        _watching = false;
        if (auto onTimeout = std::exchange(_onTimeout, nullptr)) {
            onTimeout();
        }
    }
}

} // namespace stopgo::frame
