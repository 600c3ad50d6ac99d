/*
 * Runs identity requests against a replaceable source, retries failures and announces the final
 * result to the Completed listeners. RequestAsync awaits RetrieveAsync, which does the attempts
 * and fills the result, and raises the list only after that. The source and the listeners live in
 * one process-wide state, which the static reset hook empties.
 */
#include "integration/identity/ApplicationIdentity.h"

#include "integration/identity/PlatformIdentity.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/sdk/identity/IdMask.h"

#include <algorithm>
#include <cstdio>

namespace stopgo::integration::Tarvelo::Application::Identity {

namespace {
struct IdentityState {
    std::unique_ptr<IApplicationIdentity> identity;
    platform::CallbackList<const IdentityResult&> completed;
};

IdentityState& State() {
    static IdentityState state;
    static platform::StaticResetHook hook{[] {
        State().identity.reset();
        State().completed.Clear();
    }};
    return state;
}
} // namespace

platform::CallbackList<const IdentityResult&>& ApplicationIdentity::Completed() {
    return State().completed;
}

IApplicationIdentity& ApplicationIdentity::Identity() {
    auto& state = State();
    // The slot is empty at first use, after a static reset and after SetIdentity with null; in
    // each case the default source is built here.
    if (!state.identity) {
        state.identity = std::make_unique<PlatformIdentity>();
    }
    return *state.identity;
}

void ApplicationIdentity::SetIdentity(std::unique_ptr<IApplicationIdentity> identity) {
    State().identity = std::move(identity);
}

platform::Routine ApplicationIdentity::RequestAsync(Options options, IdentityResult* result) {
    // Made apart from the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    platform::Routine retrieve = RetrieveAsync(std::move(options), result);
    co_await retrieve;
    Completed().Invoke(*result);
}

platform::Routine ApplicationIdentity::RetrieveAsync(Options options, IdentityResult* result) {
    // RetryAttempts counts the extra tries: 1 gives 2 attempts, while -3 is clamped to 0 and gives
    // 1.
    const int attempts = std::max(0, options.RetryAttempts) + 1;
    std::string failures;
    for (int i = 0; i < attempts; ++i) {
        // Each attempt writes to its own local result, so the caller's *result is assigned once,
        // on success or after the last failure.
        IdentityResult attempt(std::string(), false, std::string());
        platform::Routine request = Identity().RequestAsync(options.Timeout, options.Token, &attempt);
        co_await request;
        if (attempt.IsSuccess()) {
            // The id is the player's user id: the log gets its hash only.
            Log(platform::IdMask::Mask(attempt.Result()));
            *result = std::move(attempt);
            co_return;
        }
        failures += "\n(" + std::to_string(i + 1) + ") " + attempt.Message();
        co_await platform::RealSeconds{static_cast<float>(options.RetryInterval)};
    }
    const std::string message = "Failed to request application identity after " + std::to_string(attempts) +
                                " attempts:\n" + failures;
    // Log adds the prefix itself, so message is kept without it and the failed result below adds
    // its own.
    Log(message);
    *result = IdentityResult(std::string(), false, std::string(kLogPrefix) + message);
}

void ApplicationIdentity::Log(std::string_view message) {
    platform::Log::Info(std::string(kLogPrefix) + std::string(message));
}

void ApplicationIdentity::PrintVersion() {
    Log("v." + std::string(Version));
}

} // namespace stopgo::integration::Tarvelo::Application::Identity
