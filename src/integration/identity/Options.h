#pragma once

#include "integration/common/CancellationToken.h"

namespace stopgo::integration::Tarvelo::Application::Identity {

// How ApplicationIdentity asks: each attempt waits up to Timeout, failed attempts are followed by
// RetryInterval, and max(0, RetryAttempts) + 1 attempts are made (times in seconds).
struct Options {
    double Timeout = 5.0;
    Common::CancellationToken Token;
    double RetryInterval = 5.0;
    int RetryAttempts = 1;

    Options() = default;
    Options(double timeout, Common::CancellationToken token, double retryInterval, int retryAttempts)
        : Timeout(timeout), Token(std::move(token)), RetryInterval(retryInterval),
          RetryAttempts(retryAttempts) {}
};

} // namespace stopgo::integration::Tarvelo::Application::Identity
